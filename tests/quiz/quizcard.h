#pragma once
// The quiz windows' answer card and the review window's cells as the course book names them,
// question 1 first, and the looks and fixed texts that their handlers write.
// Generated; not to be edited by hand.

namespace quizbook {

// The answer label of question q (index q - 1) on the answer card of each quiz window.
inline constexpr const char *vbCardSlots[40] = {
    "Label9",  "Label4",  "Label6",  "Label12", "Label14", "Label16", "Label18", "Label20", "Label22", "Label24",
    "Label26", "Label28", "Label30", "Label32", "Label34", "Label36", "Label38", "Label40", "Label42", "Label44",
    "Label46", "Label48", "Label50", "Label52", "Label54", "Label56", "Label58", "Label60", "Label62", "Label64",
    "Label66", "Label68", "Label70", "Label71", "Label74", "Label76", "Label78", "Label80", "Label81", "Label83"};
inline constexpr const char *basicsCardSlots[40] = {
    "Label9",  "Label4",  "Label6",  "Label12", "Label14", "Label16", "Label18", "Label20", "Label22", "Label24",
    "Label26", "Label28", "Label30", "Label32", "Label34", "Label36", "Label38", "Label40", "Label42", "Label44",
    "Label46", "Label48", "Label50", "Label52", "Label54", "Label56", "Label58", "Label60", "Label62", "Label64",
    "Label66", "Label68", "Label70", "Label71", "Label74", "Label76", "Label78", "Label80", "Label81", "Label83"};
// The review window's number, answer and key labels of question q (index q - 1).
inline constexpr const char *reviewNumbers[40] = {
    "Label3",  "Label5",   "Label7",   "Label11",  "Label13",  "Label15",  "Label17",  "Label19",
    "Label21", "Label23",  "Label25",  "Label27",  "Label29",  "Label31",  "Label33",  "Label35",
    "Label37", "Label39",  "Label41",  "Label43",  "Label45",  "Label47",  "Label49",  "Label51",
    "Label53", "Label55",  "Label57",  "Label59",  "Label61",  "Label63",  "Label65",  "Label67",
    "Label69", "Label143", "Label147", "Label162", "Label166", "Label170", "Label174", "Label178"};
inline constexpr const char *reviewAnswers[40] = {
    "Label9",  "Label4",   "Label6",   "Label12",  "Label14",  "Label16",  "Label18",  "Label20",
    "Label22", "Label24",  "Label26",  "Label28",  "Label30",  "Label32",  "Label34",  "Label36",
    "Label38", "Label40",  "Label42",  "Label44",  "Label46",  "Label48",  "Label50",  "Label52",
    "Label54", "Label56",  "Label58",  "Label60",  "Label62",  "Label64",  "Label66",  "Label68",
    "Label70", "Label144", "Label148", "Label163", "Label167", "Label171", "Label175", "Label179"};
inline constexpr const char *reviewKeys[40] = {
    "Label99", "Label100", "Label101", "Label102", "Label103", "Label98",  "Label97",  "Label96",
    "Label95", "Label94",  "Label93",  "Label92",  "Label91",  "Label90",  "Label89",  "Label88",
    "Label87", "Label86",  "Label85",  "Label84",  "Label83",  "Label82",  "Label81",  "Label80",
    "Label79", "Label78",  "Label77",  "Label76",  "Label75",  "Label74",  "Label73",  "Label72",
    "Label71", "Label142", "Label146", "Label161", "Label165", "Label169", "Label173", "Label177"};
// The name and accuracy cells of section k (index k - 1).
inline constexpr const char *reviewSectionNames[4] = {"Label153", "Label154", "Label155", "Label156"};
inline constexpr const char *reviewSectionAccuracies[4] = {"Label157", "Label158", "Label159", "Label160"};

// A number's colour in the review: right, wrong, not done (also every number after the way back
// to the quiz), and as the review window is designed.
inline constexpr unsigned reviewRight = 0x000000FF;
inline constexpr unsigned reviewWrong = 0x0000FFFF;
inline constexpr unsigned reviewNotDone = 0x00FF80FF;
inline constexpr unsigned reviewNumberDesign = 0x00FF00FF;

// The question box of both quiz windows.
inline constexpr const char16_t *quizQuestionFace = u"宋体";
inline constexpr double quizQuestionSize = 14.25;
// The review's question box: as designed, after a question number is clicked (left aligned), and
// with the public-basics note (centred, its face left as it was).
inline constexpr const char16_t *reviewBoxDesignFace = u"楷体_GB2312";
inline constexpr double reviewBoxDesignSize = 15.75;
inline constexpr const char16_t *reviewQuestionFace = u"宋体";
inline constexpr double reviewQuestionSize = 10;
inline constexpr double reviewNoteSize = 20;
inline constexpr const char16_t *reviewNote =
    u"\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000说明：单击题号可查看该题的试题评析！";

// A chapter's start, and the texts a conclusion is made of.
inline constexpr const char16_t *quizPrompt = u"提示：请单击“下一题”按钮开始测验";
inline constexpr const char16_t *quizPlaceholders[4] = {u"（A）第一个答案", u"（B）第二个答案", u"（C）第三个答案",
                                                        u"（D）第四个答案"};
inline constexpr const char16_t *conclusionWeakStart = u"   你应该加强";
inline constexpr const char16_t *conclusionWeakEnd = u"的学习和训练";
inline constexpr const char16_t *conclusionExcellent = u"   你本章的学习已达到优秀水平，向你表示祝贺！";
inline constexpr const char16_t *conclusionPassedNotExcellent =
    u"   你本章的学习基本过关了，但某些章节未达到优秀水平，希望你继续努力。";
inline constexpr const char16_t *conclusionPassed85 = u"   你本部分的学习可以过关了，向你表示祝贺！希望你继续努力。";

} // namespace quizbook
