#include "exam/windows.h"

#include "forms/registry.h"
#include "program/windows.h"

namespace exam {

void defineForms()
{
    for (int s = 1; s <= papers::setCount(); ++s) {
        if (papers::hasPaperSet(s))
            vb::Forms::define(papers::formName(s), [s] { return new PaperWindow(s); });
    }
    vb::Forms::define(windows::Results, [] { return new ResultsWindow; });
}

} // namespace exam
