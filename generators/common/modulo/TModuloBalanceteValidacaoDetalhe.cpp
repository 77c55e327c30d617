// The mandatory columns of a trial-balance detail line, by current-account
// type; an empty one is logged and the line is written all the same.
#include "generators/common/modulo/TModuloBalancete.h"
#include "generators/common/modulo/TModuloBalanceteTipo29.h"

#include <QStringList>
#include <vector>

namespace ValidacaoDetalhe_ {

// Blanks and control characters off both ends.
QStringView apara(QStringView s)
{
    qsizetype i = 0, f = s.size();
    while (i < f && s.at(i).unicode() <= u' ')
        ++i;
    while (f > i && s.at(f - 1).unicode() <= u' ')
        --f;
    return s.sliced(i, f - i);
}

struct TCheck {
    int parte;
    const char* titulo;
};

// Checks that only ask for a filled part, in the order they are logged.
struct TTipoChecks {
    const char* tipo;
    std::vector<TCheck> checks;
};

const TTipoChecks kSimples[] = {
    {"11", {{1, "FUNDO"}, {3, "UNIDADE/SUBUNIDADE ORÇAMENTÁRIA"}, {4, "FUNÇÃO"}, {5, "SUBFUNÇÃO"},
            {6, "PROGRAMA"}, {7, "AÇÃO"}, {9, "NATUREZA DA DESPESA"}, {10, "FONTE DE RECURSOS"}}},
    {"12", {{1, "FUNDO"}, {2, "NATUREZA DA RECEITA"}, {3, "FONTE DE RECURSOS"}}},
    {"13", {{1, "FUNDO"}, {2, "PROGRAMA"}, {3, "ACAO"}}},
    {"15", {{1, "FUNDO"}, {2, "ATRIBUTO SUPERÁVIT FINANCEIRO"}}},
    {"18", {{1, "FUNDO"}, {2, "FONTE DE RECURSOS"}}},
    {"19", {{1, "FUNDO"}, {2, "CNPJ DO CONSÓRCIO"}}},
    {"20", {{1, "FUNDO"}, {2, "CNPJ DO CONSÓRCIO"}, {3, "TIPO DE RECURSO"}, {4, "FUNÇÃO"}, {5, "SUBFUNÇÃO"},
            {6, "NATUREZA DA DESPESA"}, {7, "SUBELEMENTO"}, {8, "FONTE DE RECURSOS"}}},
    {"21", {{1, "FUNDO"}, {2, "CNPJ DO CONSÓRCIO"}, {3, "FONTE DE RECURSOS"}}},
    {"22", {{1, "FUNDO"}, {2, "ATRIBUTO SUPERÁVIT FINANCEIRO"}, {3, "CONTA BANCÁRIA"}}},
    {"23", {{1, "FUNDO"}, {2, "NATUREZA DA RECEITA"}}},
    {"24", {{1, "FUNDO"}, {3, "UNIDADE/SUBUNIDADE ORÇAMENTÁRIA"}}},
    {"25", {{1, "FUNDO"}, {2, "ATRIBUTO SUPERÁVIT FINANCEIRO"}, {3, "NATUREZA DA RECEITA"}}},
    {"26", {{1, "FUNDO"}, {2, "TIPO DO DOCUMENTO DA PESSOA"}, {3, "NÚMERO DO DOCUMENTO DA PESSOA"},
            {4, "ATRIBUTO SUPERÁVIT FINANCEIRO"}}},
    // The positions of the values in the key these types write: account,
    // fund, organ, unit, source, CO, attribute / account, fund, bank
    // account, source.
    {"27", {{1, "FUNDO"}, {2, "CÓDIGO DO ÓRGÃO"}, {3, "UNIDADE OU SUBUNIDADE ORÇAMENTÁRIA"}, {4, "FONTE DE RECURSOS"},
            {6, "ATRIBUTO SUPERÁVIT FINANCEIRO"}}},
    {"28", {{1, "FUNDO"}, {2, "CÓDIGO IDENTIFICADOR DA CONTA BANCÁRIA"}, {3, "FONTE DE RECURSOS"}}},
    {"30", {{1, "FUNDO"}, {3, "UNIDADE OU SUBUNIDADE ORÇAMENTÁRIA"}, {4, "FUNÇÃO"}, {5, "SUBFUNÇÃO"},
            {6, "PROGRAMA"}, {7, "AÇÃO"}, {9, "NATUREZA DA DESPESA"}, {10, "SUBELEMENTO"}, {11, "FONTE DE RECURSOS"}}},
    {"31", {{1, "FUNDO"}, {2, "NATUREZA DA RECEITA"}, {3, "FONTE DE RECURSOS"}}},
};

} // namespace ValidacaoDetalhe_

void TModuloBalancete::Validar_Linha_Conta_Corrente(const QString& tipo, const QString& linha)
{
    using ValidacaoDetalhe_::apara;
    // Every detail line of the file passes here and almost all are complete:
    // the parts are views, and the texts of a log row are made only for it.
    const TPartesLinha partes = Partes_Linha(linha);
    // A shorter line than its type reads: the missing parts are empty.
    auto parte = [&](int n) { return n < partes.size() ? apara(partes.at(n)) : QStringView(); };
    auto resolver = [&] {
        return QStringLiteral("TIPO CONTA CORRENTE: ") + tipo + QStringLiteral(", CONTA CONTÁBIL: ")
               + partes.value(0).toString();
    };
    auto exige = [&](int n, const QString& titulo, bool advertencia = true) {
        if (parte(n).isEmpty())
            Gravar_Log({titulo, QStringLiteral("NÃO INFORMADO."), resolver(), advertencia});
    };
    auto exige_l1 = [&](int n, const char* titulo) {
        if (parte(n).isEmpty())
            exige(n, QString::fromUtf8(titulo));
    };

    for (const ValidacaoDetalhe_::TTipoChecks& t : ValidacaoDetalhe_::kSimples)
        if (tipo == QLatin1String(t.tipo)) {
            for (const ValidacaoDetalhe_::TCheck& c : t.checks)
                exige_l1(c.parte, c.titulo);
            return;
        }

    if (tipo == QLatin1String("14")) {
        auto empAno = [&] {
            QString t = parte(14).toString();
            t += u'/';
            t += parte(15);
            return t;
        };
        exige_l1(1, "FUNDO");
        if (parte(3).isEmpty())
            exige(3, QStringLiteral("UNIDADE/SUBUNID. ORÇAM. DO EMP/ANO ") + empAno());
        if (parte(4).isEmpty())
            exige(4, QStringLiteral("UNIDADE/SUBUNID. ORÇAM. ORIGINAL DO EMP/ANO ") + empAno());
        exige_l1(5, "FUNÇÃO");
        exige_l1(6, "SUBFUNÇÃO");
        exige_l1(7, "PROGRAMA");
        exige_l1(8, "AÇÃO");
        exige_l1(10, "NATUREZA DA DESPESA");
        exige_l1(11, "SUBELEMENTO");
        exige_l1(12, "FONTE DE RECURSOS");
        exige_l1(13, "CÓD. ACOMPAN. DA EXEC. ORÇAMENTÁRIA");
        exige_l1(14, "NÚMERO DO EMPENHO");
        exige_l1(15, "ANO DE INSCRIÇÃO");
    } else if (tipo == QLatin1String("16")) {
        exige_l1(1, "FUNDO");
        exige_l1(2, "ATRIBUTO SUPERÁVIT FINANCEIRO");
        if (parte(2) == QLatin1String("F"))
            exige_l1(3, "FONTE DE RECURSOS");
    } else if (tipo == QLatin1String("17")) {
        exige_l1(1, "FUNDO");
        exige_l1(2, "ATRIBUTO SUPERÁVIT FINANCEIRO");
        exige_l1(3, "CONTA BANCÁRIA");
        const bool patrimonial = parte(2) == QLatin1String("P");
        if (!patrimonial || perfil().balanceteTipo17FonteSempre)
            exige_l1(4, "FONTE DE RECURSOS");
        else if (!parte(4).isEmpty())
            Gravar_Log({QStringLiteral("FONTE DE RECURSOS"), QStringLiteral("NÃO DEVE SER INFORMADO"),
                        resolver() + QStringLiteral(" - RELANÇAR O ROTINA DO MÊS NO DIÁRIO"), true});
    } else if (tipo == QLatin1String("29")) {
        exige_l1(1, "FUNDO");
        exige_l1(2, "ATRIBUTO SUPERÁVIT FINANCEIRO");
        if (parte(2) == QLatin1String("F"))
            exige_l1(3, "FONTE DE RECURSOS");
        exige_l1(4, "COMPÕE A DÍVIDA CONSOLIDADA?");
        // The contract and law of a debt that composes the consolidated
        // debt, for a year whose detail has them.
        if (Tem_Campo_Tipo29(perfil(), &Campos29::contrato) && parte(4) == QLatin1String("1")) {
            exige(5, QStringLiteral("NÚMERO DO CONTRATO DA DÍVIDA"), false);
            exige(6, QStringLiteral("DATA DA ASSINATURA"), false);
            exige(7, QStringLiteral("NÚMERO DA LEI AUTORIZAÇÃO"), false);
            exige(8, QStringLiteral("DATA DA LEI AUTORIZAÇÃO"), false);
        }
    }
}
