// 4.22 CTB: the entity's bank accounts, on the shared walk with the
// balances in the order they first came (ContasOrdemDeChegada).
// Unlike 2021: no balance kind (saldoCEC) in records 20 to 22; record 10
// writes the investment kind of every investment account and never its
// sequence; the balances go in the order they first came, the movements
// and revenues of each in the order of their keys; the movements are
// summed per cash-book entry and payment order; no Fundeb returns (95, 96),
// no investment entries and exits (19, 20), a reversal is always "03", a
// payment any debit without transfer, and in January a move between two
// Fundeb details of one account is "98"; the collecting agents (30, 31) come
// from the placeholder selection; the entries flagged are those, with
// their kind, on the accounts opened at or after the month's end.
// This year's own: the "98" of January, the moves between the exercise's
// sources and the earlier ones ("94"), the Fundeb sources left out without
// balance, the opening-date check and the collecting agents.
#include "generators/2020/TdmGera2020.h"

#include "generators/common/arquivos/AM/CTB/ContasOrdemDeChegada.h"
#include "generators/common/arquivos/AM/CTB/ContasTresFontes.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <map>
#include <set>
#include <vector>

namespace CTB_2020_ {

using namespace ContasBancarias;
using namespace ContasOrdemDeChegada;

// The text of a movement type, by its number ("01" and " 1" alike); none
// for a type without one.
QString DescricaoTipoMovimento(const QString& tipo)
{
    static const std::map<int, const char*> kTextos = {
        {1, "Receita orçamentária arrecadada no mês"},
        {2, "Dedução de receita orçamentária"},
        {3, "Estorno de receita orçamentária"},
        {4, "Rendimentos de aplicações financeiras"},
        {5, "Transferência de outras contas bancárias para essa conta no mês"},
        {6, "Transferência dessa para outras contas bancárias no mês"},
        {7, "Resgate de Aplicação Financeira no mês"},
        {8, "Pagamentos efetuados no mês"},
        {9, "Aplicações Financeiras realizadas no mês"},
        {10, "Outros estornos realizados no mês"},
        {11, "Saques realizados no mês"},
        {12, "Transferência financeira recebida de outro órgão"},
        {13, "Transferência financeira para outro órgão"},
        {14, "Receita a classificar"},
        {15, "Receita orçamentária arrecadada em meses anteriores classificada no mês atual"},
        {16, "Estorno de dedução de receita orçamentária"},
        {17, "Estorno de pagamento"},
        {18, "Transferência da conta caixa para esta conta"},
        {95, "Devolução de recursos do Fundeb, recebidos em atraso, para outras contas bancárias (Consulta GAVRO "
             "1.047.710/2018)"},
        {96, "Recebimento de devolução da conta bancária do Fundeb para essa conta (Consulta GAVRO 1.047.710/2018)"},
        {97, "Ajuste da fonte de recurso do Fundeb (Consulta GAVRO 1.047.710/2018)"},
        {98, "Correção de fonte de recurso"},
        {99, "Outras movimentações realizadas no mês"},
    };
    bool ok = false;
    const int n = tipo.trimmed().toInt(&ok);
    const auto t = ok ? kTextos.find(n) : kTextos.end();
    return t == kTextos.end() ? QString() : QString::fromUtf8(t->second);
}

// In January a move between two details of one account where either has a
// Fundeb source is a correction of source ("98").
QString correcao(const TModuloGerador& dm)
{
    if (dm.mesAtu != QLatin1String("01"))
        return QString();
    const QString fundeb = QStringLiteral(" IN ('148', '149', '150', '151', '152', '248', '249', '250', '251', '252')");
    return QStringLiteral(" WHEN E.NTRANSF IS NOT NULL AND E.ORDCRE IS NULL AND T.CONTAORIGEM = T.CONTADESTINO AND (")
           + dm.SQL_Fonte_Recurso(QStringLiteral("TOD"), false) + fundeb + QStringLiteral(" OR ")
           + dm.SQL_Fonte_Recurso(QStringLiteral("TDD"), false) + fundeb + QStringLiteral(") THEN '98'");
}

// A Fundeb source left without balance is not written.
bool semSaldo(const QString& fonte, const Decimal& inicial, const Decimal& final_)
{
    return Fonte_Fundeb_Tres(fonte) && inicial.rescaled(2).isZero() && final_.rescaled(2).isZero();
}

// The entries of the period on the entity's accounts opened at or after
// the month's end: one error each, with its kind; the file is not changed.
void MovimentoAntesAbertura(TModuloGerador& dm, const Periodo& p)
{
    // Only an account opened at or after the month's end can be flagged:
    // without one the period's whole cash book is not walked for nothing.
    bool alguma = false;
    dm.Para_Cada_Linha(QStringLiteral("SELECT FIRST 1 1 AS ACHOU FROM DESCON DC WHERE DC.EMPRESA = :EMPRESA AND ")
                           + Tipo_Conta("DC") + QStringLiteral(" <> 0 AND CAST(DC.DTLAN AS DATE) >= :FIM")
                           + TModuloGerador::SQL_Da_Base(QStringLiteral("DC")),
                       p.valores({"EMPRESA", "FIM"}), [&] { alguma = true; });
    if (!alguma)
        return;
    TClientDataSet& q = dm.CdsAux4;
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT E.REG, DD.CONTA, DD.CONTAD, DD.CONTADNUM, "
                                     "CAST(DC.DTLAN AS DATE) AS DTABERTURA, E.DATA, E.HISTO, E.ORDCRE, E.ORDPG, "
                                     "R.NLANC AS NLANCRECEITA, ")
                          + Tipo_Movimento(QString()) + QStringLiteral(" AS TIPO") + Livro_Caixa() + Contas_Da_Entidade()
                          + QStringLiteral(" AND CAST(DC.DTLAN AS DATE) >= :FIM")
                          + TModuloGerador::SQL_Da_Base(QStringLiteral("E"))
                          + QStringLiteral(" ORDER BY 2, 3, 6, 1, 10"),
                      q, p.valores({"EMPRESA", "SINI", "FIM"}));
    const QString cr = Quebra_Linha();
    for (; !q.Eof(); q.Next()) {
        const auto v = [&q](const char* nome) { return q.FieldByName(QLatin1String(nome)).DisplayText(); };
        const QString tipo = texto(q, "TIPO");
        QString referencia;
        if (!q.FieldByName(QStringLiteral("NLANCRECEITA")).IsNull())
            referencia = QStringLiteral("NRO. LANÇAMENTO DA RECEITA: ") + v("NLANCRECEITA");
        else if (!q.FieldByName(QStringLiteral("ORDPG")).IsNull())
            referencia = QStringLiteral("NRO. ORDEM DE PAGAMENTO: ") + v("ORDPG");
        dm.Gravar_Log({QStringLiteral("MOVIMENTAÇÃO BANCÁRIA ANTERIOR À DATA DE ABERTURA"),
                       QStringLiteral("CONTA: ") + v("CONTA") + QStringLiteral(", CONTA DETALHE: ") + v("CONTAD")
                           + QStringLiteral(", NÚMERO DETALHE: ") + v("CONTADNUM") + QStringLiteral(", ") + cr
                           + QStringLiteral("DATA DE ABERTURA DA CONTA: ") + v("DTABERTURA")
                           + QStringLiteral(", DATA DA MOVIMENTAÇÃO: ") + v("DATA") + QStringLiteral(", ") + cr
                           + QStringLiteral("TIPO DA MOVIMENTAÇÃO: ") + tipo + QStringLiteral(" - ")
                           + DescricaoTipoMovimento(tipo) + QStringLiteral(", ") + cr
                           + QStringLiteral("DESCRIÇÃO DA MOVIMENTAÇÃO: ") + v("HISTO") + cr + referencia,
                       QStringLiteral("VERIFICAR E CORRIGIR DATA DE ABERTURA DA CONTA"), false});
    }
    q.Close();
}

QString campo(const char* tipo, int largura, const QString& v)
{
    return Formata_Campo(QString::fromLatin1(tipo), largura, v);
}

// The collecting agents (30) and their sources (31): no source in the
// suite, one of each per placeholder row (an entity of code 0), empty.
void agentes(TModuloGerador& dm)
{
    int linhas = 0;
    dm.Para_Cada_Linha(QStringLiteral("SELECT t.EMPRESA FROM TABEMPRESA t WHERE t.EMPRESA = :EMPRESA")
                           + TModuloGerador::SQL_Da_Base(QStringLiteral("t")),
                       {{QStringLiteral("EMPRESA"), Variant(qint64(0))}}, [&] { ++linhas; });
    const QString naoInformado = QStringLiteral("NÃO INFORMADO.");
    for (int i = 0; i < linhas; ++i) {
        dm.Gravar_Log({QStringLiteral("(30) CÓDIGO DO AGENTE ARRECADADOR"), naoInformado, QString(), false});
        dm.Gravar_Log({QStringLiteral("(30) CNPJ DO AGENTE ARRECADADOR"), naoInformado, QString(), false});
        dm.Gravar_Linha(campo("TF", 2, QStringLiteral("30")) + campo("ST", 2, dm.CodigoSicom) + campo("ST", 15, QString())
                            + campo("ST", 14, QString()) + campo("VL", 14, QString()) + campo("VL", 14, QString()),
                        true);
        ++dm.Contador;
    }
    for (int i = 0; i < linhas; ++i) {
        dm.Gravar_Log({QStringLiteral("(31) FONTE DE RECURSOS"), naoInformado, QString(), false});
        QString linha = campo("TF", 2, QStringLiteral("31")) + campo("ST", 15, QString()) + campo("ST", 3, QString());
        for (int v = 0; v < 4; ++v)
            linha += campo("VL", 14, QString());
        dm.Gravar_Linha(linha, true);
        ++dm.Contador;
    }
}

const TAno& ano()
{
    static const TAno a{.correcao = correcao,
                        .tipoAgrupado = Tipo_Entre_Exercicios,
                        .semSaldo = semSaldo,
                        .conferir = MovimentoAntesAbertura,
                        .depoisDosSaldos = agentes};
    return a;
}

} // namespace CTB_2020_

void TdmGera2020::GeraAM_CTB()
{
    ContasOrdemDeChegada::Gerar(*this, CTB_2020_::ano());
}
