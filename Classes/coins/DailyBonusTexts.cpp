/*
 * Holds the popup's words as one constant table and picks a row by language id. The rows are found
 * by position alone, so their order must match the ids, and callers get a reference into the
 * table, which lives as long as the program.
 */
#include "coins/DailyBonusTexts.h"

namespace {

constexpr float kBottomSize = 40;

// Indexed by LanguageID 0..9; the last row is every other language.
const DailyBonusTexts kTexts[] = {
    {"日常護理獎金", "天\n %d", "每天都玩得到\n更大的獎勵 !", kBottomSize, false},
    {"bonus de soins quotidiens", "jour\n %d",
     "Jouez tous les jours pour obtenir\nplus grand récompense !", kBottomSize, false},
    {"Tagespflege-Bonus", "Tag\n %d", "Spielen Sie jeden Tag, um zu bekommen\ngrößere Belohnung !",
     kBottomSize, false},
    {"bono de cuidado diario", "día\n %d", "Juega todos los días para conseguir\nrecompensa más grande !",
     kBottomSize, false},
    {"бонус ежедневный уход", "день\n %d", "Играть каждый день, чтобы получить\nбольше награда !", 30,
     false},
    {"일상 관리 보너스", "일\n %d", "얻기 위해 매일 플레이\n더 큰 보상 !", kBottomSize, false},
    {"毎日のケアのボーナス", "日\n %d", "取得するために日常の再生\n大きな報酬 !", kBottomSize, false},
    {"dagelijkse verzorging bonus", "dag\n %d", "Speel elke dag om te krijgen\ngroter beloning !",
     kBottomSize, false},
    {"مكافأة الرعاية اليومية", "يوم\n %d", "تلعب كل يوم للحصول على\nأكبر مكافأة !", kBottomSize, false},
    {"दैनिक देखभाल बोनस", "दिन\n %d", "प्राप्त करने के लिए हर रोज खेलो\nबड़ा इनाम !", kBottomSize, false},
    {"D a i l y  C a r e  B o n u s", "D a y\n %d", "Play everyday to get\nbigger reward !", kBottomSize,
     true},
};

// Both the number of text-label rows and the index of the fallback row after them. A new language
// goes in before the last row and raises this by one.
constexpr int kTextLanguages = 10;

}  // namespace

const DailyBonusTexts& DailyBonusTexts::forLanguage(int languageId) {
    // Ids 0..9 pick their own row; -1 or 10, for example, falls through to row 10.
    if (languageId >= 0 && languageId < kTextLanguages) return kTexts[languageId];
    return kTexts[kTextLanguages];
}
