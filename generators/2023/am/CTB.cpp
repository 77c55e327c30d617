// 5.23 CTB: the entity's bank accounts, as the layout years write them
// (ContasBancarias). Unlike 2024: a detail's balance kind is "2" on 1141 and
// "1" on another 114 account of ISF "F", one wording for balances and
// movements; inter-body transfers (12, 13) are the city hall's only; no
// movement is left out of the month (no group 704). In January a detail
// that replaces an older one (CONTAD_ANT) opens under its old 3-character
// source (the 2nd, 5th and 6th characters of FONTE_TCE_ANT) and closes under
// its new one, and every detail's opening amount (SALDOINICIAL) moves from
// the old source to the new by two "94" movements naming the old source;
// the details that replace none lose their old source first (a preparation
// of the run). The old source has at most three characters, so record 21's
// last field is written as 2024 writes it. The balances and movements of an
// account closed before the month are still sent while its detail is open.
#include "generators/2023/Registros2023.h"
#include "generators/2023/TdmGera2023.h"

#include "generators/common/arquivos/AM/CTB/ContasSeteFontes.h"

namespace CTB_2023_ {

using namespace ContasBancarias;

// The old source of detail `d`, empty without one.
QString fonteAntiga(const char* d)
{
    return QStringLiteral("CAST(COALESCE(SUBSTRING(%1.FONTE_TCE_ANT FROM 2 FOR 1) || "
                          "SUBSTRING(%1.FONTE_TCE_ANT FROM 5 FOR 2), '') AS VARCHAR(3))")
        .arg(QLatin1String(d));
}

// A detail's balance kind, one wording for balances and movements: "2" on
// 1141 or of court type 2, "1" on 114 of ISF "F" or on the movement
// accounts of 111, "3" on 1113, else "2"; none outside types 1 and 2.
QString saldoCec(const char* d, const char* c, bool /*movimento*/, bool /*previdencia*/)
{
    return QStringLiteral("CAST(CASE WHEN %2 NOT IN (1, 2) THEN ''"
                          " WHEN %1.BALCO_TCE LIKE '1141%' OR NULLIF(TRIM(%1.TIPOCONTA_TCE), '') = '2' THEN '2'"
                          " WHEN (%1.BALCO_TCE LIKE '114%' AND %1.ISF = 'F') OR (%1.BALCO_TCE LIKE '111%'"
                          " AND %1.BALCO_TCE NOT LIKE '1113%' AND %1.BALCO_TCE NOT IN ('111110100', '111110200',"
                          " '111113000', '111210100')) THEN '1'"
                          " WHEN %1.BALCO_TCE LIKE '1113%' THEN '3' ELSE '2' END AS VARCHAR(1))")
        .arg(QLatin1String(d), Tipo_Conta(c));
}

// The year's wording of saldoCEC and of the inter-body transfers.
ContasBancarias::TCamposSaldo campos()
{
    return TCamposSaldo{.saldoCec = &saldoCec, .entreOrgaos = QStringLiteral("TE.TIPO = 1 AND ")};
}

// A balance or movement is the month's while its detail is open, whatever
// its account's closing.
QString detalheAberto(const char* /*c*/, const char* d)
{
    return Nao_Encerrada(d);
}

// The year's rules of the balances and movements: no pension-fund kind,
// the year's six CO codes and the codes as spelled, as 2024's; nothing left
// out of the month; the detail open, not the account.
ContasBancarias::TRegras regras()
{
    TRegras r;
    r.abertas = &detalheAberto;
    r.previdencia = false;
    r.codigosCO = {QStringLiteral("3110"), QStringLiteral("3120"), QStringLiteral("3210"),
                   QStringLiteral("3220"), QStringLiteral("7000"), QStringLiteral("7001")};
    r.semCaixa = false;
    return r;
}

// The accounts opened and the collecting agents: every record 31 after the
// records 30.
ContasBancarias::TRegrasContas contas()
{
    TRegrasContas r;
    r.detalhesNoFim = true;
    return r;
}

std::vector<TRegraLida> Regras() { return ContasBancarias::Regras_CTB(regras(), campos(), contas()); }

// January: the opening balance of a detail that replaces an older one
// belongs to its old source; its new source keeps the closing balance only.
void saldosAntigos(TModuloGerador& dm, const Periodo& p, Saldos& saldos)
{
    dm.Abrir_Consulta(
        QStringLiteral("SELECT CODCTB, FONTE, ANTIGA, SALDOCEC, SUM(INICIAL) AS INICIAL FROM (SELECT ")
            + Codigo_Conta("dc") + QStringLiteral(" AS CODCTB, ") + dm.SQL_Fonte_Recurso(QStringLiteral("dd"), false)
            + QStringLiteral(" AS FONTE, ") + fonteAntiga("dd") + QStringLiteral(" AS ANTIGA, ")
            + saldoCec("dd", "dc", false, false)
            + QStringLiteral(" AS SALDOCEC, ") + Soma_Caixa().arg(QStringLiteral("< :SINI"))
            + QStringLiteral(" AS INICIAL FROM DESCON_DETALHE dd "
                             "JOIN DESCON dc ON dc.CONTA = dd.CONTA AND dc.DB = dd.DB "
                             "WHERE dd.CONTAD_ANT IS NOT NULL AND dc.EMPRESA = :EMPRESA AND ")
            + Tipo_Conta("dc") + QStringLiteral(" <> 0 ") + TModuloGerador::SQL_Da_Base(QStringLiteral("dd"))
            + QStringLiteral(" AND CAST(dc.DTLAN AS DATE) <= :FIM") + detalheAberto("dc", "dd")
            + QStringLiteral(") GROUP BY 1, 2, 3, 4"),
        dm.CdsAux1, p.valores({"EMPRESA", "MES", "ANO", "SINI", "FIM"}));
    for (; !dm.CdsAux1.Eof(); dm.CdsAux1.Next()) {
        const QString conta = texto(dm.CdsAux1, "CODCTB");
        const QString cec = texto(dm.CdsAux1, "SALDOCEC");
        const Decimal inicial = dinheiro(dm.CdsAux1, "INICIAL");
        saldos[{conta, texto(dm.CdsAux1, "FONTE"), cec}].inicial -= inicial;
        saldos[{conta, texto(dm.CdsAux1, "ANTIGA"), cec}].inicial += inicial;
    }
    dm.CdsAux1.Close();
}

// January: each detail's opening amount leaves its old source and enters
// its new one, both "94" and naming the old source; equal lines summed (two
// lines would repeat one key), numbered in the order they first come.
void transferenciasAntigas(TModuloGerador& dm, const Periodo& p, Movimentos& movimentos, int& numero)
{
    dm.Abrir_Consulta(
        QStringLiteral("SELECT CODCTB, SALDOCEC, ANTIGA, FONTE, SUM(VALOR) AS VALOR FROM (SELECT ")
            + Codigo_Conta("dc") + QStringLiteral(" AS CODCTB, ") + saldoCec("dd", "dc", false, false)
            + QStringLiteral(" AS SALDOCEC, ") + fonteAntiga("dd") + QStringLiteral(" AS ANTIGA, ")
            + dm.SQL_Fonte_Recurso(QStringLiteral("dd"), false)
            + QStringLiteral(" AS FONTE, dd.SALDOINICIAL AS VALOR FROM DESCON_DETALHE dd "
                             "JOIN DESCON dc ON dc.CONTA = dd.CONTA AND dc.DB = dd.DB "
                             "WHERE dc.EMPRESA = :EMPRESA AND CAST(dd.SALDOINICIAL AS NUMERIC(14,2)) <> 0")
            + TModuloGerador::SQL_Da_Base(QStringLiteral("dd")) + QStringLiteral(") GROUP BY 1, 2, 3, 4 ORDER BY 1, 3, 4, 2"),
        dm.CdsAux3, p.valores({"EMPRESA"}));
    for (; !dm.CdsAux3.Eof(); dm.CdsAux3.Next()) {
        const Decimal soma = dinheiro(dm.CdsAux3, "VALOR");
        const bool positivo = soma > Decimal();
        const QString antiga = texto(dm.CdsAux3, "ANTIGA");
        const auto linha = [&](const QString& fonte, const char* tipoMov) {
            Movimento& m = movimentos[{texto(dm.CdsAux3, "CODCTB"), fonte, QLatin1String(tipoMov),
                                       QStringLiteral("94"), texto(dm.CdsAux3, "SALDOCEC"), QString(), QString(),
                                       QString(), antiga}];
            if (m.codReduzido.isEmpty())
                m.codReduzido = QString::number(++numero);
            m.valor += soma.abs();
        };
        linha(antiga, positivo ? "2" : "1");
        linha(texto(dm.CdsAux3, "FONTE"), positivo ? "1" : "2");
    }
    dm.CdsAux3.Close();
}

} // namespace CTB_2023_

void TdmGera2023::Preparar_Fontes_Anteriores_CTB(TModuloGerador& dm)
{
    if (dm.mesAtu != QLatin1String("01") || dm.Fechar || !dm.Arquivo_Selecionado(QStringLiteral("5.23")))
        return;
    dm.Executar_SQL(QStringLiteral("UPDATE DESCON_DETALHE SET FONTE_TCE_ANT = NULL WHERE CONTAD_ANT IS NULL "
                                   "AND FONTE_TCE_ANT IS NOT NULL"));
}

void TdmGera2023::GeraAM_CTB()
{
    using namespace ContasBancarias;
    Contador = 0;
    if (!Abrir_Arquivo())
        return;

    Verificar_Lancamentos_Indevidos();
    Verificar_Transferencias_Fontes();
    const Periodo p = Periodo_Do_Mes(*this);
    const TRegras regras = CTB_2023_::regras();
    const TCamposSaldo campos = CTB_2023_::campos();
    const bool janeiro = mesAtu == QLatin1String("01");

    // ---- record 10: the accounts opened in the month, at a registered agency
    const TRegrasContas contas = CTB_2023_::contas();
    const std::vector<Conta10> contas10 = Contas_Abertas(*this, p, contas);

    // ---- record 20: the balances per source and kind, January's old sources
    Saldos saldos = Saldos_Do_Mes(*this, p, regras, campos);
    Movimentos movimentos(Ordem_Das_Chaves(regras));
    int numeroMovimento = 0;
    if (janeiro) {
        CTB_2023_::saldosAntigos(*this, p, saldos);
        CTB_2023_::transferenciasAntigas(*this, p, movimentos, numeroMovimento);
    }

    Verificar_Movimento_Antes_Abertura(QString::number(CodEntidade), mesAtu, p.inicioSaldo, p.fimMes);

    // ---- records 21 and 22: the month's cash book by kind of movement
    Receitas receitas(Ordem_Das_Chaves(regras));
    Movimentos_Do_Mes(*this, p, movimentos, receitas, numeroMovimento, regras, campos);
    Gravar_Contas_E_Saldos(*this, contas10, saldos, movimentos, receitas);

    // ---- records 30, then 31: the collecting agents' accounts
    Gravar_Agentes(*this, p, contas);

    // ---- records 40 and 50, December's listing for the bank statements
    Concluir_Arquivo(*this, p, [](TClientDataSet& c, const QString& a) {
        Relatorio_Extratos(c, a, {"ARQUIVO", "BANCO", "AGENCIA", "CONTAC", "CONTA", "CODIGO_TCE", "NOME"});
    });
}
