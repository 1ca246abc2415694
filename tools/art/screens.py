"""Placements of the treatment and mini-game screens, for preview.py."""

MORE = {
    "brain": [("Zuli_Brain_backgrounds_ipad.png", 384, 512), ("Zuli_Brain_characters.png", 386, 497),
              ("Zuli_Brain_Rotate_Circle_6.png", 324.2, 659.8)]
    + [("Zuli_Brain_Rotate_Circle_%d.png" % i, x, y) for i, (x, y) in
       enumerate([(328, 589), (189, 557), (188, 706), (370, 751), (461, 695)], 1)]
    + [("Zuli_Brain_Rotate_Circle_Color_%d.png" % i, x, y) for i, (x, y) in
       enumerate([(328, 589), (189, 557), (250, 150), (520, 150), (400, 150)], 1)]
    + [("Zuli_Doctor_Setting.png", 67, 958)],
    "prokit": [("Zuli_Brain_backgrounds_ipad.png", 384, 512), ("Zuli_Prokit_Bag_Open.png", 354.1, 859.3)]
    + [("Zuli_Prokit_Shadow_%d.png" % i, x, y) for i, (x, y) in enumerate(
        [(121.6, 760.5), (521.8, 717.8), (284.2, 847.4), (496.9, 901.2), (360.1, 760.5), (205.4, 612.9)], 1)]
    + [("Zuli_Prokit_Original_%d.png" % i, x, y) for i, (x, y) in enumerate(
        [(121.6, 760.5), (200, 240), (300, 230), (450, 230), (600, 240), (700, 250)], 1)],
    "stomach": [("Zuli_Brain_backgrounds_ipad.png", 384, 512), ("Zuli_Stomach_characters.png", 383, 512),
                ("Zuli_Stomach_kidney1.png", 430, 428.1), ("Zuli_Stomach_kidney2.png", 327.1, 448),
                ("Zuli_Stomach_kidney3.png", 477.9, 590.9),
                ("Zuli_Stomach_kidney3.png", 277.3, 592, dict(flip=True)),
                ("Zuli_stomach_kidney_Orig_1.png", 430, 428.1),
                ("Zuli_stomach_kidney_Orig_3.png", 477.9, 590.9),
                ("Zuli_stomach_kidney_Orig_4.png", 379.1, 611.8),
                ("Zuli_stomach_kidney_Orig_2.png", 300, 160)],
    # the finished puzzle: every organ on its outline, the heart between the lungs
    "stomach_placed": [("Zuli_Brain_backgrounds_ipad.png", 384, 512), ("Zuli_Stomach_characters.png", 383, 512),
                       ("Zuli_stomach_kidney_Orig_1.png", 430, 428.1), ("Zuli_stomach_kidney_Orig_2.png", 327.1, 448),
                       ("Zuli_stomach_kidney_Orig_3.png", 477.9, 590.9),
                       ("Zuli_stomach_kidney_Orig_3.png", 277.3, 592, dict(flip=True)),
                       ("Zuli_stomach_kidney_Orig_4.png", 379.1, 611.8)],
    "ear": [("Zuli_LegView_backgrounds_ipad.png", 384, 512), ("Zuli_ear_bg.png", 384, 502),
            ("Zuli_Earview_Object_1.png", 470.9, 201.6), ("Zuli_Earview_Object_2.png", 490.8, 390.3),
            ("Zuli_Earview_Object_3.png", 462.9, 574.0),
            ("Zuli_Earview_Object_3_Orignal.png", 462.9, 574.0),
            ("Zuli_Earview_Object_1_Orignal.png", 150, 300), ("Zuli_Earview_Object_2_Orignal.png", 150, 600)],
}

MORE.update({
    "candy": [("Zuli_Vegetable_bg_IPad.png", 384, 512), ("Zuli_Stomach_Candy_characters.png", 384, 512),
              ("Zuli_stomach_Track_1.png", 395, 550.9), ("Zuli_Stomach_candy.png", 455, 207),
              ("Zuli_Stomach_candy.png", 400, 740)],
    "maze": [("Zuli_Vegetable_bg_IPad.png", 384, 512), ("Stomach_Path.png", 384, 512.9),
             ("Zuli_Move_Object_1.png", 430, 900), ("Zuli_Move_Object_3.png", 200, 680)],
    "heart": [("Zuli_Vegetable_bg_IPad.png", 384, 512), ("Zuli_Stomach_heart_Track.png", 382.1, 540.9),
              ("Zuli_Stomach_heart.png", 211.4, 225.5), ("Zuli_Stomach_smile4.png", 252.3, 234.5),
              ("Zuli_Stomach_smile2.png", 310.1, 233.4), ("Zuli_Stomach_smile1.png", 682, 996)],
    "face": [("Zuli_LegView_backgrounds_ipad.png", 384, 512), ("Zuli_faceView_Face.png", 381, 491),
             ("Zuli_faceView_eye.png", 619.6, 378.1), ("Zuli_faceView_Brain.png", 371.1, 473),
             ("Zuli_faceView_goodsmell.png", 355.2, 628.8)],
    "veg": [("Zuli_Vegetable_bg_IPad.png", 384, 512), ("Zuli_Vegetable_mouth_3.png", 388, 325.3),
            ("Zuli_Vegetable_nose.png", 389, 582.9), ("Zuli_Vegetable_plate.png", 557.7, 840.5)]
    + [("Zuli_Vegetable_%d.png" % k, x, y) for k, x, y in ((1, 520, 862), (2, 570, 866), (3, 620, 862), (4, 470, 864))],
    "nose": [("Zuli_Vegetable_bg_IPad.png", 384, 512), ("Zuli_Nose_nose.png", 384, 512),
             ("Nose_Bubble.png", 305.2, 391, dict(anchor=(0.5, 1))), ("Nose_Bubble.png", 458.9, 371, dict(anchor=(0.5, 1))),
             ("Zuli_Nose_cotton.png", 200, 900)],
})

_MOUTH = ([("Zuli_Vegetable_bg_IPad.png", 384, 512), ("Zuli_MouthView_mouth_backgrounds.png", 387.1, 536),
           ("Zuli_MouthView_toung.png", 389, 533)]
          + [("Zuli_Mouth_dent_down%d.png" % (i + 1), x, y) for i, (x, y) in enumerate(
              [(202.4, 584.8), (209.3, 539.9), (209.3, 493), (202.4, 454.1)])]
          + [("Zuli_Mouth_dent_up_%d.png" % (i + 1), x, y) for i, (x, y) in enumerate(
              [(462, 730.7), (442.9, 692.7), (431.9, 650.8), (412, 601.9), (399.1, 550), (399.1, 489.1),
               (413, 433.1), (430, 389.2), (443.9, 347.3), (459.9, 306.2)])])
MORE.update({
    "mouth": _MOUTH + [("Zuli_injuries_chocolate.png", 431.9, 650.8), ("Zuli_injuries_chocolate.png", 209.3, 539.9),
                       ("Zuli_MouthView_lips.png", 383.1, 534)]
    + [("Zuli_Mouth_Germs%d.png" % (1 + i % 2), x, y) for i, (x, y) in enumerate(
        [(638.6, 843.5), (653.6, 662.0), (675.5, 377.1), (670.5, 158.6), (514.8, 733.5), (392.1, 761.6),
         (273.3, 483.0), (363.1, 299.3)])]
    + [("Zuli_GermKilling_star.png", 500, 300), ("Zuli_Doctor_Setting.png", 67, 958)],
    "hair": [("Zuli_Brain_backgrounds_ipad.png", 384, 512), ("Zuli_hair.png", 384, 492),
             ("Zuli_hat.png", 369, 700.9), ("Zuli_Germs1_ani_1.png", 200, 200), ("Zuli_Germ1_eye.png", 200, 200),
             ("Zuli_Germs2_ani_1.png", 400, 400), ("Zuli_Germs1_ani_2.png", 500, 300)],
    "magni": [("Zuli_Vegetable_bg_IPad.png", 384, 512)] + [("Germs%d_ani_1.png" % (1 + i % 2), x, y - 150) for i, (x, y) in enumerate(
        [(365, 813), (501, 793), (414, 701), (564, 667), (232, 739), (151, 650), (282, 630), (422, 550), (555, 539),
         (670, 503), (594, 383), (466, 422), (484, 297), (310, 292), (354, 405), (267, 504), (202, 397), (123, 524),
         (675, 638), (609, 770)])] + [("magnifying_glass.png", 384, 362)],
    "redinjury": [("Zuli_Vegetable_bg_IPad.png", 384, 512), ("Zuli_RedInjury_Bandaids_injuries.png", 424, 679.7),
                  ("Zuli_RedInjury_read-injuries.png", 424, 680.7), ("Zuli_RedInjury_cotton.png", 390, 160),
                  ("Zuli_RedInjury_Bandaids1.png", 384, 400)],
    "leg": [("Zuli_Brain_backgrounds_ipad.png", 384, 512), ("Zuli_Leg.png", 398, 513.1)]
    + [("Zuli_Leg_Bandaid_Injury_%d.png" % k, x, y) for k, (x, y) in enumerate([(480.9, 510.1), (280.2, 645.8), (471.9, 800.5)], 1)]
    + [("Zuli_Leg_Bandaid_Shadow_1.png", 480.9, 510.1), ("Zuli_Leg_Bandaid_2.png", 280.2, 645.8),
       ("Zuli_Leg_Bandaid_3.png", 600, 160), ("Zuli_RedInjury_cotton.png", 384, 300)],
    "inject": [("Zuli_Brain_backgrounds_ipad.png", 384, 512), ("Zuli_InjectionView_skin.png", 386, 155.7),
               ("Zuli_InjectionView_dote.png", 559.8, 208.6), ("Zuli_InjectionView_pimple.png", 548.7, 209.4, dict(anchor=(0.5, 0.15))),
               ("Zuli_InjectionView_Part_1.png", 493.8 + 44.6, 210.8 + 309.3),
               ("Zuli_InjectionView_Part_2.png", 493.8 + 44.5, 210.8 + 124.7, dict(anchor=(0.5, 0.2), sx=1, sy=0.5)),
               ("Zuli_InjectionView_Part_3.png", 493.8 + 47.5, 210.8 + 143.7, dict(anchor=(0.5, 0.2))),
               ("Zuli_InjectionView_Part_4.png", 493.8 + 49.6, 210.8 + 408.3 + 100, dict(anchor=(0.5, 1))),
               ("Zuli_InjectionView_Bandaids3.png", 200, 160)],
    "hand": [("Zuli_Brain_backgrounds_ipad.png", 384, 512), ("Zuli_HandView_hand.png", 372.1, 620.8),
             ("Zuli_HandView_ring.png", 464, 378)]
    + [("Zuli_HandView_twigStick.png", x, y, dict(anchor=(0.5, 0.9), rot=r)) for x, y, r in
       ((86.6, 620.8, 0), (256, 399, -80), (677.6, 309.4, 90), (571.8, 857.5, 90), (674.5, 585.8, 90))]
    + [("Zuli_HandView_skin.png", x, y, dict(anchor=(0.5, 0), rot=r, sy=1.2)) for x, y, r in
       ((93.6, 528.1, 0), (350, 389, -80), (581.7, 301.4, 90), (477.9, 851.4, 90), (581.7, 580, 90))],
    "foot": [("Zuli_Brain_backgrounds_ipad.png", 384, 512), ("Zuli_TwigStick_leg.png", 375, 632)]
    + [("Zuli_TwigStick_Nail_%d.png" % (k + 1), x, y) for k, (x, y) in enumerate(
        [(187, 259), (155, 294), (138, 320), (123, 349), (119, 376)])]
    + [("Zuli_HandView_twigStick.png", x, y, dict(anchor=(0.5, 0.9), rot=r)) for x, y, r in
       ((125, 474, 0), (248, 544, 0), (614, 558, 90), (602, 359, 90), (92, 245, -90), (381, 216, 180))],
    "plaster": [("Zuli_LegView_backgrounds_ipad.png", 384, 512), ("Zuli_LegView_leg_Back.png", 399.1, 577.8, dict(sy=1.1)),
                ("Zuli_LegView_lag_skeletal.png", 403.1, 558.9),
                ("Zuli_LegView_crack_up_part.png", 402, 683.6, dict(anchor=(0.5, 1), rot=-10)),
                ("Zuli_LegView_crack_dwon_part.png", 405, 300.4, dict(anchor=(0.5, 0), rot=20)),
                ("Zuli_Leg_arrow.png", 572.7, 517, dict(anchor=(0, 0.5))),
                ("Zuli_Leg_arrow.png", 288.2, 534, dict(anchor=(1, 0.5), flip=True))],
    "plaster2": [("Zuli_LegView_backgrounds_ipad.png", 384, 512), ("Zuli_LegView_leg_Back.png", 399.1, 577.8, dict(sy=1.1)),
                 ("Zuli_LegView_lag_skeletal.png", 403.1, 558.9),
                 ("Zuli_LegView_crack_up_part.png", 402, 683.6, dict(anchor=(0.5, 1))),
                 ("Zuli_LegView_crack_dwon_part.png", 405, 300.4, dict(anchor=(0.5, 0))),
                 ("Zuli_LegView_plaster.png", 462, 662.6), ("Zuli_LegView_heart.png", 435, 714.7), ("love.png", 410, 534)],
    "eye": [("Zuli_Vegetable_bg_IPad.png", 384, 512)] + [(n, 424, 777.6) for n in (
        "Zuli_Redeye_backgrounds.png", "Zuli_Red_read.png", "Zuli_Red_eye_boll.png", "Zuli_Red_eye_lash.png",
        "Zuli_Red_line_injuries.png")] + [("Zuli_Red_eye_drops1.png", 189.4, 313.4), ("eye_ani_3.png", 409, 781)],
})
