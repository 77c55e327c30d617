// 5.25 CAIXA: the entity's cash accounts as one cash position (10), split by
// funding source (11), with the month's movements of each source (12) and
// the revenue behind each cash revenue (13).
// Unlike 2024: in January a cash detail that still keeps its source of the
// layout before 2023 (FONTE_TCE_ANT) and opens the year with a balance sends
// that balance under the old source and moves it to its new one by two "94"
// movements, whatever its group; the revenue's source in record 13 has all
// seven characters; a detail without funding source is sent without a
// warning.
// Records: the shared MovimentosCaixa write them, record 13 by the year's
// table (registro13).
#include "generators/2023/Registros2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/common/arquivos/AM/CAIXA/MovimentosCaixa.h"

#include "core/Funcoes.h"

#include <QDate>

namespace CAIXA_2023_ {

using namespace MovimentosCaixa;

// The revenue's whole source; a function's own static, as the profile
// reads the table while the program starts.
const TCamposReceita& registro13()
{
    static const TCamposReceita t = {
        {"tipoRegistro", u"TF", 2, Fixo<u'1', u'3'>},
        {"codReduzido", u"ST", 15, Membro<&Receita::codReduzido>},
        {"eDeducaoDeReceita", u"IN", 2, Fixo<u'2'>},
        {"identificadorDeducao", u"ST", 2, nullptr},
        {"naturezaReceita", u"ST", 8, Membro<&Receita::natureza>},
        {"codFonteCaixa", u"ST", 7, Membro<&Receita::fonte>},
        {"codCO", u"TF", 4, nullptr},
        {"vlrReceitaCont", u"VL", 14, Valor_Receita},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever(registro13());
}

// The balances of the month's sources, in January those of each old and new
// source; the order in which the sources take their movements.
QStringList fontes(TModuloGerador& dm, TCaixa& caixa, const TModuloGerador::TValores& periodo)
{
    const bool janeiro = dm.mesAtu == QLatin1String("01");
    // The old source: the second character of the code kept, then its fifth
    // and sixth.
    dm.Abrir_Consulta(QStringLiteral("SELECT ")
                          + (janeiro ? QStringLiteral("COALESCE(SUBSTRING(DD.FONTE_TCE_ANT FROM 2 FOR 1) || "
                                                      "SUBSTRING(DD.FONTE_TCE_ANT FROM 5 FOR 2), '')")
                                     : QStringLiteral("''"))
                          + QStringLiteral(" AS ANTIGA, ") + dm.SQL_Fonte_Recurso(QStringLiteral("DD"), false)
                          + QStringLiteral(" AS FONTE, "
                                           "SUM(CASE WHEN O.DTLAN < :INISALDO THEN COALESCE(O.CREDI, 0) - "
                                           "COALESCE(O.DEBIT, 0) ELSE 0 END) AS INICIAL, "
                                           "SUM(COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0)) AS FINAL_ "
                                           "FROM DESCON D "
                                           "JOIN DESCON_DETALHE DD ON DD.CONTA = D.CONTA AND DD.DB = D.DB "
                                           "JOIN ORDCAI O ON O.CONTA = DD.CONTA AND O.CONTAD = DD.CONTAD "
                                           "AND O.DB = DD.DB AND O.DTLAN <= :FIM "
                                           "WHERE D.DTLAN <= :FIM AND ")
                          + Sql_Contas_Caixa(dm) + QStringLiteral(" GROUP BY 1, 2 ORDER BY 1, 2"),
                      dm.CdsAux1, periodo);
    QStringList ordem;
    for (; !dm.CdsAux1.Eof(); dm.CdsAux1.Next()) {
        const QString antiga = dm.CdsAux1.FieldByName(QStringLiteral("ANTIGA")).AsString().trimmed();
        const QString codigo = dm.CdsAux1.FieldByName(QStringLiteral("FONTE")).AsString();
        const double inicial = dm.CdsAux1.FieldByName(QStringLiteral("INICIAL")).AsFloat();
        const double final_ = dm.CdsAux1.FieldByName(QStringLiteral("FINAL_")).AsFloat();
        ordem << codigo;
        if (!antiga.isEmpty() && Centavos(inicial) != 0) {
            // The opening stays with the old source; the new one holds what
            // the month leaves.
            caixa.fontes.push_back({antiga, inicial, 0});
            if (Fonte* f = caixa.fonte(codigo))
                f->final_ += final_;
            else
                caixa.fontes.push_back({codigo, 0, final_});
            caixa.novo_Movimento(antiga, QStringLiteral("2"), QStringLiteral("94"), QString(), QString(), QString(),
                                 inicial, antiga);
            caixa.novo_Movimento(codigo, QStringLiteral("1"), QStringLiteral("94"), QString(), QString(), QString(),
                                 inicial, antiga);
            continue;
        }
        if (Fonte* f = caixa.fonte(codigo)) {
            f->inicial += inicial;
            f->final_ += final_;
        } else
            caixa.fontes.push_back({codigo, inicial, final_});
    }
    return ordem;
}

// Each source (11) with its movements (12) and revenues (13).
void gravarFontes(TModuloGerador& dm, const TCaixa& caixa)
{
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, int(caixa.fontes.size()), false);
    for (const Fonte& f : caixa.fontes) {
        ++dm.Contador;
        Registro11(dm, f);
        for (const Movimento& m : caixa.movimentos) {
            if (m.fonte != f.codigo || Centavos(m.valor) == 0)
                continue;
            ++dm.Contador;
            Registro12(dm, m);
            if (m.entrSaida != QLatin1String("01"))
                continue;
            for (const Receita& r : caixa.receitas)
                if (r.codReduzido == m.codReduzido) {
                    ++dm.Contador;
                    Registro13(dm, r, registro13());
                }
        }
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }
}

} // namespace CAIXA_2023_

void TdmGera2023::GeraAM_CAIXA()
{
    using namespace CAIXA_2023_;
    Contador = 0;
    if (!Abrir_Arquivo())
        return;
    if (!Tem_Contas_Caixa(*this)) {
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }
    const TPeriodoCaixa mes = Periodo_Caixa(*this);
    const QDate& inicio = mes.inicio;
    const QDate& fim = mes.fim;
    const TValores& periodo = mes.valores;

    // Record 10: the cash of every cash account; none when both balances are
    // nil, and then nothing else is sent.
    double inicial = 0, final_ = 0;
    Posicao_Caixa(*this, periodo, inicial, final_);

    TCaixa caixa;
    const QStringList ordem = fontes(*this, caixa, periodo);
    Acumular(*this, caixa, ordem, inicio, fim);
    if (inicial != 0 || final_ != 0) {
        ++Contador;
        Registro10(*this, inicial, final_);
        gravarFontes(*this, caixa);
    }
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
