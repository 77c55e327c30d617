// 5.23 CTB: the entity's bank accounts, as the layout years write them
// (ContasBancarias). Unlike 2025: an account opened at an agency not
// registered is written (an agency is the account's own row, by its key);
// two codes differing only in letter case are two accounts, in their order
// as spelled; three balance kinds, no pension-fund kind, so January moves
// no balance by "93"
// movements; the year's six CO codes; sources of group 704 never move, and in
// January the transfers between 704 and 720/721 inside an account are sent
// as "94" movements naming the source they came from; every record 31
// follows the records 30, of the bank accounts alone.
#include "generators/2024/Registros2024.h"
#include "generators/2024/TdmGERA2024.h"

#include "generators/common/arquivos/AM/CTB/ContasSeteFontes.h"

namespace CTB_2024_ {

using namespace ContasBancarias;

// The three source columns of detail `d` joined.
QString fonte(const char* d)
{
    return QStringLiteral("COALESCE(%1.FONINDUSO, '') || COALESCE(%1.FONGRUPO, '') || COALESCE(%1.FONCODIGO, '')")
        .arg(QLatin1String(d));
}

// A transfer between details of groups 704 and 720/721 of one account.
const char* const kFontesAntigas =
    "FROM TRANSFERENCIA t "
    "JOIN DESCON dc ON dc.CONTA = t.CONTAORIGEM AND dc.DB = t.DB "
    "JOIN DESCON_DETALHE dor ON dor.CONTA = t.CONTAORIGEM AND dor.CONTAD = t.CONTADORIGEM AND dor.DB = t.DB "
    "JOIN DESCON_DETALHE dde ON dde.CONTA = t.CONTADESTINO AND dde.CONTAD = t.CONTADDESTINO AND dde.DB = t.DB "
    "WHERE dc.EMPRESA = :EMPRESA AND t.CONTADESTINO = t.CONTAORIGEM AND dor.FONINDUSO = dde.FONINDUSO "
    "AND ((TRIM(dor.FONGRUPO) = '704' AND TRIM(dde.FONGRUPO) IN ('720', '721')) "
    "OR (TRIM(dde.FONGRUPO) = '704' AND TRIM(dor.FONGRUPO) IN ('720', '721')))";

// January: each such transfer is an entry on the destination's source and
// an exit on the origin's, both "94" and naming the origin's source.
void fontesAntigas(TModuloGerador& dm, const Periodo& p, Movimentos& movimentos, int& numero)
{
    const QString lado = QStringLiteral("SELECT ") + Codigo_Conta("dc") + QStringLiteral(" AS CODCTB, '%1' AS TIPOMOV, ")
                         + fonte("dor") + QStringLiteral(" AS ORIGEM, %2 AS FONTE, ")
                         + Saldo_CEC("dor", "dc", false, false) + QStringLiteral(" AS SALDOCEC, t.VALOR ")
                         + QString::fromLatin1(kFontesAntigas) + TModuloGerador::SQL_Da_Base(QStringLiteral("dc"));
    dm.Abrir_Consulta(QStringLiteral("SELECT CODCTB, TIPOMOV, ORIGEM, FONTE, SALDOCEC, SUM(VALOR) AS VALOR FROM (")
                          + lado.arg(QStringLiteral("1"), fonte("dde")) + QStringLiteral(" UNION ALL ")
                          + lado.arg(QStringLiteral("2"), fonte("dor"))
                          + QStringLiteral(") GROUP BY 1, 2, 3, 4, 5 ORDER BY 1, 5, 6, 2, 4"),
                      dm.CdsAux1, p.valores({"EMPRESA"}));
    for (; !dm.CdsAux1.Eof(); dm.CdsAux1.Next()) {
        const auto campo = [&dm](const char* n) {
            return dm.CdsAux1.FieldByName(QString::fromLatin1(n)).AsString().trimmed();
        };
        const QStringList chave{campo("CODCTB"), campo("FONTE"), campo("TIPOMOV"), QStringLiteral("94"),
                                campo("SALDOCEC"), QString(), QString(), QString(), campo("ORIGEM")};
        Movimento& m = movimentos[chave];
        if (m.codReduzido.isEmpty())
            m.codReduzido = QString::number(++numero);
        m.valor += dm.CdsAux1.FieldByName(QStringLiteral("VALOR")).AsCurrency();
    }
    dm.CdsAux1.Close();
}

// The month's movements: no source of group 704, and in January none of
// the transfers that touch one (sent as "94" instead).
QString semFontes704(const TModuloGerador& dm)
{
    QString condicao = QStringLiteral(" AND COALESCE(") + dm.SQL_Fonte_Recurso(QStringLiteral("DD"), false)
                       + QStringLiteral(", '') NOT LIKE '%704%'");
    if (dm.mesAtu == QLatin1String("01"))
        condicao += QStringLiteral(
            " AND NOT EXISTS (SELECT 1 FROM TRANSFERENCIA tx JOIN DESCON_DETALHE dx ON dx.DB = tx.DB "
            "AND ((dx.CONTA = tx.CONTAORIGEM AND dx.CONTAD = tx.CONTADORIGEM) "
            "OR (dx.CONTA = tx.CONTADESTINO AND dx.CONTAD = tx.CONTADDESTINO)) "
            "WHERE tx.NTRANSF = E.NTRANSF AND tx.DB = E.DB AND TRIM(dx.FONGRUPO) = '704')");
    return condicao;
}

// The year's rules of the movements: its own condition on them; the codes
// as spelled.
ContasBancarias::TRegras regras()
{
    TRegras r;
    r.previdencia = false;
    r.semCaixa = false;
    r.codigosCO = {QStringLiteral("3110"), QStringLiteral("3120"), QStringLiteral("3210"),
                   QStringLiteral("3220"), QStringLiteral("7000"), QStringLiteral("7001")};
    r.condicaoMovimentos = &semFontes704;
    return r;
}

// An opened account at its own agency row, written though it has none.
QString agenciaNaoRegistrada()
{
    return QStringLiteral("LEFT ") + Agencia_Da_Conta();
}

// The accounts opened and the collecting agents: an agency not registered,
// the agents' bank accounts alone, every record 31 after the records 30.
ContasBancarias::TRegrasContas contas()
{
    TRegrasContas r;
    r.agencia = &agenciaNaoRegistrada;
    r.agentesBancarios = true;
    r.detalhesNoFim = true;
    return r;
}

std::vector<TRegraLida> Regras() { return ContasBancarias::Regras_CTB(regras(), ContasBancarias::TCamposSaldo(), contas()); }

} // namespace CTB_2024_

void TdmGERA2024::GeraAM_CTB()
{
    using namespace ContasBancarias;
    Contador = 0;
    if (!Abrir_Arquivo())
        return;

    Verificar_Lancamentos_Caixa();
    Verificar_Transferencia_Fontes();
    const Periodo p = Periodo_Do_Mes(*this);
    const TRegras regras = CTB_2024_::regras();

    // ---- record 10: the accounts opened in the month
    const TRegrasContas contas = CTB_2024_::contas();
    const std::vector<Conta10> contas10 = Contas_Abertas(*this, p, contas);

    // ---- record 20: the balances per source and kind
    const Saldos saldos = Saldos_Do_Mes(*this, p, regras);
    Movimentos movimentos(Ordem_Das_Chaves(regras));
    int numeroMovimento = 0;
    if (mesAtu == QLatin1String("01"))
        CTB_2024_::fontesAntigas(*this, p, movimentos, numeroMovimento);

    Verificar_Abertura_Conta(QString::number(CodEntidade), mesAtu, p.inicioSaldo, p.fimMes);

    // ---- records 21 and 22: the month's cash book by kind of movement
    Receitas receitas(Ordem_Das_Chaves(regras));
    Movimentos_Do_Mes(*this, p, movimentos, receitas, numeroMovimento, regras);
    Gravar_Contas_E_Saldos(*this, contas10, saldos, movimentos, receitas);

    // ---- records 30, then 31: the collecting agents' bank accounts, as
    // 2026's: this year's file reports no cash account (kind 0) either
    Gravar_Agentes(*this, p, contas);

    // ---- records 40 and 50, December's listing for the bank statements
    Concluir_Arquivo(*this, p, [this](TClientDataSet& c, const QString& a) { Rel_ContaBancaria(c, a); });
}

void TdmGERA2024::Rel_ContaBancaria(TClientDataSet& contas, const QString& arquivo)
{
    ContasBancarias::Relatorio_Extratos(contas, arquivo,
                                        {"ARQUIVO", "BANCO", "AGENCIA", "CONTAC", "CONTA", "CODIGO_TCE", "NOME"});
}
