// Annex VI: the health expense that applies the residue of earlier years, by
// subfunction and programme.
#include "annexes/TdmAnexos.h"

#include "annexes/SubfuncoesAnexos.h"

#include "platform/db/TFDQuery.h"
#include "platform/report/TReport.h"

namespace TdmAnexos_Residuo_ {

// The health subfunctions, as annex V lists them.
using SubfuncoesAnexos::kSaude;
using SubfuncoesAnexos::TSub;

// No source of the residue rows exists yet: the selection keeps their shape
// and returns none.
const QString kSqlResiduo = QStringLiteral(
    "SELECT CAST(NULL AS VARCHAR(2)) AS FUNCAO, CAST(NULL AS VARCHAR(50)) AS NOME_FUNCAO, "
    "CAST(NULL AS VARCHAR(3)) AS SUBFUNCAO, CAST(NULL AS VARCHAR(100)) AS NOME_SUBFUNCAO, "
    "CAST(NULL AS VARCHAR(4)) AS PROGRAMA, CAST(NULL AS VARCHAR(50)) AS NOME_PROGRAMA, "
    "CAST(0 AS NUMERIC(18,4)) AS VAPAG FROM TABEMPRESA WHERE EMPRESA = -1");

const QString kMoeda = QStringLiteral("#,0.00;-#,0.00");
// Works out at 197.3, the width shared by the rules and the groups; the value column is placed
// back from this right edge.
constexpr double kLargura = 210.0 - 2 * 6.35;

} // namespace TdmAnexos_Residuo_

void TdmAnexos::imprime_Anexo6() { imprimir(preparaAnexo6()); }

TReport& TdmAnexos::preparaAnexo6()
{
    // The data must be built first: the report takes the dataset and the set of subfunctions by
    // pointer and computes no figures of its own.
    calculaResiduo();
    return montaRelatorioResiduo();
}

void TdmAnexos::calculaResiduo()
{
    namespace L = TdmAnexos_Residuo_;
    std::vector<TLinhaFuncional> linhas;
    // Seeds one line per health subfunction, with no programme, before the query is merged in, so
    // the list starts from the fixed table and not from what the query returns.
    for (const L::TSub& s : L::kSaude) {
        TLinhaFuncional l;
        l.funcao = QStringLiteral("10");
        l.nomeFuncao = QStringLiteral("Saúde");
        l.subfuncao = QLatin1String(s.codigo);
        l.nomeSubfuncao = QString::fromUtf8(s.nome);
        linhas.push_back(l);
    }
    // The set is a member and outlives a run; keys left from an earlier run would keep their
    // subfunctions visible.
    m_comDespesa6.clear();
    {
        TFDQuery q;
        abreQuery(q, L::kSqlResiduo);
        mesclaPorFuncao(linhas, q, QStringLiteral("VAPAG"), false, &m_comDespesa6);
    }

    TFieldDefs& defs = cdsAnexoVI.FieldDefs();
    // The dataset is closed before its fields are redefined, and CreateDataSet then builds it
    // empty, so the annex can be prepared repeatedly without piling up rows.
    cdsAnexoVI.Close();
    defs.Clear();
    defs.Add(QStringLiteral("GERAL"), TFieldType::ftString, 1);
    defs.Add(QStringLiteral("FUNCAO"), TFieldType::ftString, 2);
    defs.Add(QStringLiteral("SUBFUNCAO"), TFieldType::ftString, 3);
    defs.Add(QStringLiteral("NOME_FUNCAO"), TFieldType::ftString, 50);
    defs.Add(QStringLiteral("NOME_SUBFUNCAO"), TFieldType::ftString, 100);
    defs.Add(QStringLiteral("PROGRAMA"), TFieldType::ftString, 4);
    defs.Add(QStringLiteral("NOME_PROGRAMA"), TFieldType::ftString, 50);
    // For a BCD field the size is the number of decimal places, here matching the NUMERIC(18,4) of
    // the query; for the string fields above it is the length.
    defs.Add(QStringLiteral("VAPAG"), TFieldType::ftBCD, 4);
    cdsAnexoVI.CreateDataSet();
    // Values go in by position, so their order must follow the field definitions above. The
    // programme name is cut to the 50 characters its field holds.
    for (const TLinhaFuncional& l : linhas)
        cdsAnexoVI.AppendRecord({Variant("1"), Variant(l.funcao), Variant(l.subfuncao), Variant(l.nomeFuncao),
                                 Variant(l.nomeSubfuncao), Variant(l.programa), Variant(l.nomePrograma.left(50)),
                                 Variant(l.vapag)});
    cdsAnexoVI.MergeChangeLog();
    cdsAnexoVI.First();
}

TReport& TdmAnexos::montaRelatorioResiduo()
{
    namespace L = TdmAnexos_Residuo_;
    // The member owns the report, and assigning a new one destroys the last, so a reference
    // returned by an earlier call is no longer valid.
    RelAnexoVI = std::make_unique<TReport>();
    TReport& r = *RelAnexoVI;
    TClientDataSet* dados = &cdsAnexoVI;
    // The band callbacks copy these pointers and run at print time, after this method has
    // returned. They must therefore point to members, not locals.
    const QSet<QString>* comDespesa = &m_comDespesa6;
    r.dataSet = dados;
    montaMoldura(r, QStringLiteral("ANEXO VI"), QStringLiteral("Demonstrativo da Aplicação do Resíduo"),
                 QStringLiteral("(Art. 25 da LC 141/2012)"));

    const TReportFont f7{.family = QStringLiteral("DejaVu Sans Condensed"), .size = 7};
    const TReportFont f7b{.family = QStringLiteral("DejaVu Sans Condensed"), .size = 7, .bold = true};
    const TReportFont f8b{.size = 8, .bold = true};
    const double w = 30;
    const double xV = L::kLargura - w;

    r.columnHeader.height = 6;
    r.columnHeader.addText(QStringLiteral("Função/Subfunção/Programa"), 0, 0.5, 100, 4.5, f7b);
    r.columnHeader.addText(QStringLiteral("Valor Pago"), xV, 0.5, w, 4.5, f7b, TReportAlign::Right);
    r.columnHeader.addLine(0, 5.5, L::kLargura, 0, 0.2);

    const SubfuncoesAnexos::TGrupos grupos = SubfuncoesAnexos::Grupos(r, dados, L::kLargura, xV);
    TReportGroup& gGeral = grupos.geral;
    TReportGroup& gSub = grupos.subfuncao;
    gSub.header.addAggregate(QStringLiteral("VAPAG"), &gSub, xV, 0.5, w, 4.5, f7b).displayFormat = L::kMoeda;
    // A subfunction shows only when the residue rows had it.
    gSub.header.beforePrint = [dados, comDespesa](TReportBand& b) {
        // The key is function, dot, subfunction: a row with 10 and 301 looks up "10.301". It must
        // match the form of the keys that mesclaPorFuncao puts in the set.
        b.visible = comDespesa->contains(dados->FieldByName(QStringLiteral("FUNCAO")).AsString() + QLatin1Char('.')
                                         + dados->FieldByName(QStringLiteral("SUBFUNCAO")).AsString());
    };

    TReportBand& det = r.detail;
    det.height = 4;
    // The text starts at 5 and is 161.3 wide, so it ends at 166.3, one unit short of the value
    // column at 167.3.
    TReportExpression& prog = det.addExpression(
        [dados] {
            return Variant(dados->FieldByName(QStringLiteral("PROGRAMA")).AsString() + QStringLiteral(" - ")
                           + dados->FieldByName(QStringLiteral("NOME_PROGRAMA")).AsString());
        },
        5, 0.2, xV - 6, 3.6, f7);
    prog.wordWrap = true;
    prog.stretch = true;
    det.addField(dados, QStringLiteral("VAPAG"), xV, 0.2, w, 3.6, f7, TReportAlign::Right).displayFormat = L::kMoeda;
    // Rows with a zero or negative amount are not printed.
    det.beforePrint = [dados](TReportBand& b) {
        b.visible = dados->FieldByName(QStringLiteral("VAPAG")).AsBCD().sign() > 0;
    };

    gGeral.footer.height = 7;
    gGeral.footer.addLine(0, 0.5, L::kLargura, 0, 0.2);
    gGeral.footer.addText(QStringLiteral("Total"), 0, 1.5, 60, 4.5, f8b);
    gGeral.footer.addAggregate(QStringLiteral("VAPAG"), &gGeral, xV, 1.5, w, 4.5, f7b).displayFormat = L::kMoeda;

    TReportBand& s = r.summary;
    double y = 8;
    // The signatures start at 8 and the call's result is added to that: a result of 20 gives 28,
    // and a band height of 30.
    y += montaAssinaturas(s, y);
    s.height = y + 2;
    return r;
}
