/*
 * Holds the expected quiz data as compile-time constants, which the quiz tests compare with the
 * program's own banks and windows. A chapter's sections split its key string into consecutive
 * runs, so the used section sizes must add up to the number of keys. The tests work out expected
 * letters, accuracies and conclusions from these rows.
 */
#pragma once
// The quiz chapters as the course book gives them: the group (whose quiz window asks them), the
// weak threshold, the sections in order with their sizes, and the key letters, question 1 first.
// Generated; not to be edited by hand.
#include <array>

namespace quizbook {

struct QuizSection {
    const char16_t *name = nullptr;
    // Used as a divisor for the accuracy, so a used section needs at least 1; one miss in 7 gives
    // 600 / 7 = 85, truncated.
    int size = 0;
};

struct QuizChapter {
    const char16_t *name;
    // The tests map "vb" to Form4 and any other value to Form48.
    const char *group; // "vb" or "basics"
    // A section is weak only strictly below this percentage; the value 60 also makes the tests
    // expect separate wording for excellent results.
    int weakThreshold;
    std::array<QuizSection, 4> sections;
    // Entries of sections from this index on keep a null name and size 0, so loops stop here.
    int sectionCount;
    // Question q is keys[q - 1]; with sizes 4, 2, 7 the third section starts at index 6, question
    // 7.
    const char *keys;
};

// Order matters: the tests match rows to the banks with one running index, "vb" first, then
// "basics".
inline constexpr QuizChapter quizChapters[] = {
    {u"Visual Basic程序开发环境",
     "vb",
     60,
     {{{u"Visual Basic的特点和版本", 4}, {u"Visual Basic的启动和退出", 2}, {u"窗口", 7}}},
     3,
     "BDCCCDCCDDDCB"},
    {u"对象及其操作", "vb", 60, {{{u"对象", 3}, {u"窗体", 8}, {u"控件", 4}}}, 3, "BBACBCBACCACBAB"},
    {u"简单程序设计",
     "vb",
     60,
     {{{u"语句", 5}, {u"简单VB程序", 4}, {u"VB应用程序的结构与工作方式", 2}}},
     3,
     "DCDCCDABDDD"},
    {u"Visual Basic程序设计基础",
     "vb",
     60,
     {{{u"数据类型", 3}, {u"常量和变量", 2}, {u"常用函数", 6}, {u"运算符与表达式", 5}}},
     4,
     "CCADBAACBBDDCABC"},
    {u"数据的输入输出",
     "vb",
     85,
     {{{u"数据输入与输出", 6}, {u"MsgBox函数与语句", 4}, {u"字形", 2}, {u"打印机输出", 2}}},
     4,
     "BBDCBBCABDAACC"},
    {u"常用标准控件",
     "vb",
     85,
     {{{u"文本控件和图形控件", 6}, {u"按钮控件和选择控件", 13}, {u"其它常用控件", 6}}},
     3,
     "AAABACDBCBBDCCABCBBDACCBA"},
    {u"Visual Basic控制结构",
     "vb",
     85,
     {{{u"选择控制结构", 4}, {u"多分支控制结构", 2}, {u"循环控制结构", 7}}},
     3,
     "ADBDCAACBABCD"},
    {u"数组", "vb", 85, {{{u"数组的概念", 6}, {u"数组的基本操作", 4}, {u"控件数组", 2}}}, 3, "CCBDDDAAADDD"},
    {u"过程",
     "vb",
     85,
     {{{u"Sub过程和Function过程", 5}, {u"参数", 3}, {u"局部内存分配和Shell函数", 2}}},
     3,
     "CDBADDABDD"},
    {u"键盘与鼠标事件过程", "vb", 85, {{{u"键盘事件", 5}, {u"鼠标事件", 6}}}, 2, "BABCBDDDCCD"},
    {u"菜单程序设计", "vb", 85, {{{u"菜单的建立", 4}, {u"菜单项的控制和增减", 2}, {u"弹出式菜单", 1}}}, 3, "ACABADD"},
    {u"对话框程序设计", "vb", 85, {{{u"概述", 4}, {u"文件对话框", 1}, {u"其他对话框", 3}}}, 3, "DBABDACA"},
    {u"多重窗体程序设计",
     "vb",
     85,
     {{{u"多重窗体应用程序", 5}, {u"Visual Basic工程结构", 3}, {u"闲置循环与DoEvents语句", 2}}},
     3,
     "BDACDBDBCC"},
    {u"数据文件",
     "vb",
     85,
     {{{u"文件的概念和基本操作", 8}, {u"顺序文件和随机文件", 5}, {u"文件系统控件", 5}}},
     3,
     "DBBACDBDBDCDDAACBA"},
    {u"数据结构与算法",
     "basics",
     85,
     {{{u"算法与数据结构基本概念", 4}, {u"线性表、栈和队列", 7}, {u"树与二叉树", 4}, {u"查找与排序", 3}}},
     4,
     "CCABCCBACDDDCDBADB"},
    {u"程序设计基础",
     "basics",
     85,
     {{{u"程序设计方法与风格", 1}, {u"结构化程序设计", 1}, {u"面向对象的程序设计", 3}}},
     3,
     "CADAA"},
    {u"软件工程基础",
     "basics",
     85,
     {{{u"软件工程基本概念", 6}, {u"结构化分析方法与设计方法", 5}, {u"软件测试与程序调试", 7}}},
     3,
     "DDCCDCABBDBDACAAAB"},
    {u"数据库设计基础",
     "basics",
     85,
     {{{u"数据库系统的基本概念", 4}, {u"数据模型", 4}, {u"关系代数", 3}, {u"数据库设计与管理", 4}}},
     4,
     "AAADBADACBBABCD"},
};

} // namespace quizbook
