// The members of the main data module that touch a window.
#include "core/TDM.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace TDMJanelasTest_ {

TEST(TDMCaption, TitleThenProgramVersion)
{
    QWidget w;
    TDM::CaptionForm(&w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("KWIM 8.0 - MÓDULO GERADOR CSV (8.0.0.1)"));
    TDM::CaptionForm(nullptr);
}

} // namespace TDMJanelasTest_
