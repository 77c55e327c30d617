#pragma once
// What the annexes by function and subfunction share: the subfunctions they
// list, in their order, and the groups of their reports.
#include "platform/dataset/TClientDataSet.h"
#include "platform/report/TReport.h"

namespace SubfuncoesAnexos {

struct TSub {
    const char* codigo;
    const char* nome;
};

inline constexpr TSub kEnsino[] = {
    {"122", "Administração Geral"},
    {"128", "Formação de Recursos Humanos"},
    {"271", "Previdência Básica"},
    {"272", "Previdência do Regime Estatutário"},
    {"273", "Previdência Complementar"},
    {"361", "Ensino Fundamental"},
    {"365", "Educação Infantil"},
    {"366", "Educação de Jovens e Adultos"},
    {"367", "Educação Especial"},
};

inline constexpr TSub kSaude[] = {
    {"122", "Administração Geral"},
    {"128", "Formação de Recursos Humanos"},
    {"271", "Previdência Básica"},
    {"272", "Previdência do Regime Estatutário"},
    {"273", "Previdência Complementar"},
    {"301", "Atenção Básica"},
    {"302", "Assistência Hospitalar e Ambulatorial"},
    {"303", "Suporte Profilático e Terapêutico"},
    {"304", "Vigilância Sanitária"},
    {"305", "Vigilância Epidemiológica"},
    {"306", "Alimentação e Nutrição"},
    {"511", "Saneamento Básico Rural (quando for o caso, conforme art. 3°, VI e VII, da LC n. 141/2012)"},
    {"512", "Saneamento Básico Urbano (quando for o caso, conforme art. 3°, VI e VII, da LC n. 141/2012)"},
};

struct TGrupos {
    TReportGroup& geral;
    TReportGroup& funcao;
    TReportGroup& subfuncao;
};

// The function's grey bar with its code and name across `largura`, and the
// subfunction's code and name before the value columns, which start at
// `xValores`.
inline TGrupos Grupos(TReport& r, TClientDataSet* dados, double largura, double xValores)
{
    const TReportFont f7b{.family = QStringLiteral("DejaVu Sans Condensed"), .size = 7, .bold = true};
    const TReportFont f8b{.size = 8, .bold = true};
    TReportGroup& gGeral = r.addGroup(QStringLiteral("GERAL"));
    TReportGroup& gFuncao = r.addGroup(QStringLiteral("FUNCAO"));
    TReportGroup& gSub = r.addGroup(QStringLiteral("SUBFUNCAO"));

    gFuncao.header.height = 6;
    gFuncao.header.addBox(0, 0.5, largura, 5, QColor(0xE0, 0xE0, 0xE0));
    gFuncao.header.addExpression(
        [dados] {
            return Variant(dados->FieldByName(QStringLiteral("FUNCAO")).AsString() + QStringLiteral(" - ")
                           + dados->FieldByName(QStringLiteral("NOME_FUNCAO")).AsString());
        },
        1, 1, 120, 4.5, f8b);

    gSub.header.height = 5;
    TReportExpression& nomeSub = gSub.header.addExpression(
        [dados] {
            return Variant(dados->FieldByName(QStringLiteral("SUBFUNCAO")).AsString() + QStringLiteral(" - ")
                           + dados->FieldByName(QStringLiteral("NOME_SUBFUNCAO")).AsString());
        },
        2, 0.5, xValores - 3, 4.5, f7b);
    nomeSub.wordWrap = true;
    nomeSub.stretch = true;
    return {gGeral, gFuncao, gSub};
}

} // namespace SubfuncoesAnexos
