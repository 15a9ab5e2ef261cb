/*
 * Drives the about window's text and colours from two timers that run one after the other. Timer1
 * counts its ticks in LineCounter: the first clears the design text, the next eleven append a line
 * each, and the thirteenth hands over to Timer2. Timer2 then moves Level up and down, painting the
 * text in the inverse of the memo's grey.
 */
#include "shell/AboutState.h"

#include "platform/Checked.h"
#include "platform/Translate.h"

std::vector<std::string> TAboutState::DesignLines()
{
    return {
        std::string(11, ' '),
        "",
        "",
        std::string(14, ' ') + Translate("About", "Программа"),
        std::string(13, ' ') + "«Kvarsel»",
        std::string(11, ' ') + Translate("About", "версия 1.0"),
        std::string(3, ' '),
    };
}

void TAboutState::Timer1Timer()
{
    LineCounter = rt::add(LineCounter, 1);
    if (LineCounter == 1) {
        Lines.clear();
        FontPointSize = 11;
        Timer1.Interval = 100;
    }
    switch (LineCounter) {
    case 2: Lines.push_back(Translate("About", "Программа «Kvarsel» —")); break;
    case 3: Lines.push_back(Translate("About", "проектирование охраны помещения")); break;
    case 4: Lines.push_back(""); break;
    case 5:
    case 6: Lines.push_back(" "); break;
    case 7: Lines.push_back(Translate("About", "2000 г.  Автор: группа Kvarsel")); break;
    case 8: Lines.push_back("Email: kvarsel@example.org"); break;
    case 9: Lines.push_back("http://www.example.org/kvarsel"); break;
    case 10: Lines.push_back(""); break;
    case 11: Lines.push_back(Translate("About", "Лицензия: GNU GPL 3.0 или новее")); break;
    case 12: Lines.push_back(std::string(27, ' ')); break;
    case 13:
        Timer1.Enabled = false;
        Timer2.Enabled = true;
        break;
    default: break;
    }
}

void TAboutState::Timer2Timer()
{
    // The short interval holds between the ends and is overridden at them. From 0, Level goes 50,
    // 100, 150, 200, 250, turns there and comes back to 50, so it stays within a colour byte.
    Timer2.Interval = 50;
    Level = rt::add(Level, LevelStep);
    if (Level > 200) {
        LevelStep = -50;
        Timer2.Interval = 20000;
    }
    if (Level < 51) {
        LevelStep = 50;
        Timer2.Interval = 20000;
    }
    const int32_t inverse = rt::sub(255, Level);
    MemoColor = RGB(Level, Level, Level);
    TextColor = RGB(inverse, inverse, inverse);
}

void TAboutState::FormClose() { Timer2.Enabled = false; }
