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
    "ear": [("Zuli_LegView_backgrounds_ipad.png", 384, 512), ("Zuli_ear_bg.png", 384, 502),
            ("Zuli_Earview_Object_1.png", 470.9, 201.6), ("Zuli_Earview_Object_2.png", 490.8, 390.3),
            ("Zuli_Earview_Object_3.png", 462.9, 574.0),
            ("Zuli_Earview_Object_3_Orignal.png", 462.9, 574.0),
            ("Zuli_Earview_Object_1_Orignal.png", 150, 300), ("Zuli_Earview_Object_2_Orignal.png", 150, 600)],
}
