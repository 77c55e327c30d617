// 5.22 CTB: the entity's bank accounts. Unlike 2023: record 10 writes the
// kind of investment (tipoAplicacao) and, for an entity of type 8, the
// account code as the application's sequence; the sources have three
// characters, record 21 has no old source and record 22 no CO code; no
// collecting agents (30, 31), no January moves between old and new
// sources, no December listing; record 50 closes accounts only ("E"); the
// Fundeb returns (95, 96) are movement kinds of their own and the Fundeb
// sources without balance are left out; only the movement-before-opening
// check runs. An account is reported at its agency only when that agency
// is registered under the same text.
#include "generators/2022/TdmGera2022.h"

#include "generators/common/arquivos/AM/CTB/ContasTresFontes.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "platform/text/Regional.h"

#include <map>
#include <vector>

namespace CTB_2022_ {

using namespace ContasBancarias;

QString campo(const char* tipo, int largura, const QString& v)
{
    return Formata_Campo(QString::fromLatin1(tipo), largura, v);
}

// A detail's balance kind, one wording for balances and movements; none
// outside account types 1 and 2.
QString saldoCec(const char* d, const char* c)
{
    return QStringLiteral("CAST(CASE WHEN %2 NOT IN (1, 2) THEN NULL"
                          " WHEN %1.BALCO_TCE LIKE '1141%' THEN '2'"
                          " WHEN (%1.BALCO_TCE LIKE '114%' AND %1.ISF = 'F') OR (%1.BALCO_TCE LIKE '111%'"
                          " AND %1.BALCO_TCE NOT LIKE '1113%' AND %1.BALCO_TCE NOT IN ('111110100', '111110200',"
                          " '111113000', '111210100')) THEN '1'"
                          " WHEN %1.BALCO_TCE LIKE '1113%' THEN '3' ELSE '2' END AS VARCHAR(1))")
        .arg(QLatin1String(d), Tipo_Conta(c));
}

// A balance row: account code, source, kind; its two balances.
struct Saldo20 {
    QStringList chave;
    Decimal inicial;
    Decimal final_;
};

// The balances in the order their rows first came: the opening balances,
// then the accounts the closing ones add.
class Saldos20 {
public:
    std::vector<Saldo20> linhas;
    Saldo20& de(const QStringList& chave)
    {
        const auto i = indice.find(chave);
        if (i != indice.end())
            return linhas[i->second];
        indice.emplace(chave, linhas.size());
        linhas.push_back({chave, {}, {}});
        return linhas.back();
    }
    void remove(const QStringList& chave)
    {
        const auto i = indice.find(chave);
        if (i == indice.end())
            return;
        const size_t n = i->second;
        linhas.erase(linhas.begin() + qsizetype(n));
        indice.erase(i);
        for (auto& [k, v] : indice)
            if (v > n)
                --v;
    }

private:
    // As spelled: a code in another letter case is another account.
    std::map<QStringList, size_t, MenorExato> indice;
};

// The sums of the entity's cash book per account, source and kind, of the
// entries dated by `limite` ("< :SINI" or "<= :FIM").
void somas(TModuloGerador& dm, const Periodo& p, const QString& limite, bool final_, Saldos20& saldos)
{
    dm.Abrir_Consulta(
        QStringLiteral("SELECT CODCTB, FONTE, SALDOCEC, SUM(VALOR) AS VALOR FROM (SELECT ") + Codigo_Conta("a")
            + QStringLiteral(" AS CODCTB, ") + dm.SQL_Fonte_Recurso(QStringLiteral("c"), false)
            + QStringLiteral(" AS FONTE, ") + saldoCec("c", "a")
            + QStringLiteral(" AS SALDOCEC, b.VALOR") + Livro_Somado_Por_Detalhe(limite)
            + QStringLiteral(") GROUP BY 1, 2, 3 ORDER BY 1, 2, 3"),
        dm.CdsAux1,
        final_ ? p.valores({"EMPRESA", "MES", "ANO", "FIM"}) : p.valores({"EMPRESA", "MES", "ANO", "SINI", "FIM"}));
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux1.RecordCount(), false);
    for (; !dm.CdsAux1.Eof(); dm.CdsAux1.Next()) {
        const QStringList chave{texto(dm.CdsAux1, "CODCTB"), texto(dm.CdsAux1, "FONTE"),
                                texto(dm.CdsAux1, "SALDOCEC")};
        Saldo20& s = saldos.de(chave);
        (final_ ? s.final_ : s.inicial) += dinheiro(dm.CdsAux1, "VALOR");
        if (final_ && Fonte_Fundeb_Tres(chave[1]) && s.inicial.rescaled(2).isZero() && s.final_.rescaled(2).isZero())
            saldos.remove(chave);
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }
    dm.CdsAux1.Close();
}

// Key of a movement line (record 21): account, source, direction, kind,
// class, other account, its source, its class.
using Movimentos21 = std::map<QStringList, Movimento, MenorExato>;
enum { kConta, kFonte, kTipoMov, kTipoES, kCec, kOutra, kFonteOutra, kCecOutra };
// Key of a revenue line (record 22): codReduzidoMov, deduction flag, its
// identifier, nature, source, class.
using Receitas22 = std::map<QStringList, Decimal, MenorExato>;

// The month's cash book by kind of movement, and the revenue natures of
// the revenue kinds.
void movimentos(TModuloGerador& dm, const Periodo& p, Movimentos21& linhas, Receitas22& receitas)
{
    const QString transf = TModuloVerificacoes::SQL_Transferencia_Banco();
    const QString tipo = TModuloVerificacoes::SQL_Tipo_Movimento_Banco(true);
    const QString debito = QStringLiteral("COALESCE(E.DEBIT, 0) > 0");
    const QString outraConta = QStringLiteral("CASE WHEN %1 THEN T.CONTADESTINO ELSE T.CONTAORIGEM END").arg(debito);
    const QString outroDetalhe =
        QStringLiteral("CASE WHEN %1 THEN T.CONTADDESTINO ELSE T.CONTADORIGEM END").arg(debito);
    const QString naturezaDe = QStringLiteral("SUBSTRING(REPLACE(%1.CODRE_ORIGEM, '.', '') FROM 1 FOR 8)");
    TClientDataSet& cds = dm.CdsAux3;
    dm.Abrir_Consulta(
        QStringLiteral("SELECT DISTINCT E.REG, E.ORDPG, R.NLANC, R.VAREC, "
                       "CASE WHEN E.DEBIT < 0 THEN '1' WHEN E.CREDIT < 0 THEN '2' WHEN E.DEBIT > 0 THEN '2' "
                       "ELSE '1' END AS TIPOMOV, "
                       "ABS(CASE WHEN COALESCE(E.DEBIT, 0) < 0 THEN E.DEBIT WHEN COALESCE(E.CREDIT, 0) < 0 "
                       "THEN E.CREDIT WHEN COALESCE(E.DEBIT, 0) > 0 THEN E.DEBIT ELSE E.CREDIT END) AS VALOR, ")
            + Codigo_Conta("DC") + QStringLiteral(" AS CONTA, ") + dm.SQL_Fonte_Recurso(QStringLiteral("DD"), false)
            + QStringLiteral(" AS FONTE, ") + saldoCec("DD", "DC") + QStringLiteral(" AS SALDOCEC, CASE WHEN ")
            + transf + QStringLiteral(" THEN ") + Codigo_Conta("OC") + QStringLiteral(" END AS OUTRACONTA, CASE WHEN ")
            + transf + QStringLiteral(" THEN ") + dm.SQL_Fonte_Recurso(QStringLiteral("OD"), false)
            + QStringLiteral(" END AS FONTEOUTRA, CASE WHEN ") + transf + QStringLiteral(" THEN ")
            + saldoCec("OD", "OC")
            + QStringLiteral(" END AS CECOUTRA, "
                             "CASE WHEN D.CODRE LIKE '9%' THEN SUBSTRING(D.CODRE FROM 1 FOR 2) END AS IDENT, "
                             "CASE WHEN R.FICHADEDUZ IS NOT NULL THEN ")
            + naturezaDe.arg(QStringLiteral("RT_DED")) + QStringLiteral(" ELSE ") + naturezaDe.arg(QStringLiteral("RT"))
            + QStringLiteral(" END AS NATUREZA, ") + tipo
            + QStringLiteral(" AS TIPO FROM LIVRO_CAIXA(:SINI, :FIM) E "
                             "JOIN DESCON_DETALHE DD ON DD.CONTA = E.CONTA AND DD.CONTAD = E.CONTAD AND DD.DB = E.DB"
                             " JOIN DESCON DC ON DC.CONTA = E.CONTA AND DC.DB = DD.DB LEFT JOIN RECEIT R ON ")
            + TModuloGerador::SQL_Igual_Chave(QStringLiteral("R.ORDCRE"), QStringLiteral("E.ORDCRE"))
            + QStringLiteral(" AND R.CONTA = E.CONTA AND R.CONTAD = E.CONTAD AND R.DB = DD.DB"
                             " LEFT JOIN RECDIS D ON D.FICHA = R.FICHA AND D.DB = DD.DB"
                             " LEFT JOIN RECDIS DED ON DED.FICHA = R.FICHADEDUZ AND DED.DB = DD.DB"
                             " LEFT JOIN RECTAB RT ON RT.PK_RECTAB = D.FK_RECTAB AND RT.DB = DD.DB"
                             " LEFT JOIN RECTAB RT_DED ON RT_DED.PK_RECTAB = DED.FK_RECTAB AND RT_DED.DB = DD.DB"
                             " LEFT JOIN TRANSFERENCIA T ON T.NTRANSF = E.NTRANSF AND T.DB = DD.DB"
                             " LEFT JOIN DESCON_DETALHE TOD ON TOD.CONTA = T.CONTAORIGEM "
                             "AND TOD.CONTAD = T.CONTADORIGEM AND TOD.DB = DD.DB"
                             " LEFT JOIN ORDCRE C ON C.ORDCRE = E.ORDCRE AND C.CONTA = E.CONTA AND C.CONTAD = E.CONTAD"
                             " AND C.DB = DD.DB"
                             " LEFT JOIN DESCON AO ON AO.CONTA = T.CONTAORIGEM AND AO.DB = DD.DB"
                             " LEFT JOIN DESCON AD ON AD.CONTA = T.CONTADESTINO AND AD.DB = DD.DB"
                             " LEFT JOIN TABEMPRESA EMP ON EMP.EMPRESA = DC.EMPRESA AND EMP.DB = DD.DB"
                             " LEFT JOIN DESCON OC ON OC.CONTA = ")
            + outraConta + QStringLiteral(" AND OC.DB = DD.DB LEFT JOIN DESCON_DETALHE OD ON OD.CONTA = ") + outraConta
            + QStringLiteral(" AND OD.CONTAD = ") + outroDetalhe
            + QStringLiteral(" AND OD.DB = DD.DB"
                             " WHERE (COALESCE(E.DEBIT, 0) <> 0 OR COALESCE(E.CREDIT, 0) <> 0) "
                             "AND DC.EMPRESA = :EMPRESA AND ")
            + Tipo_Conta("DC") + QStringLiteral(" <> 0 AND CAST(DC.DTLAN AS DATE) <= :FIM") + Nao_Encerrada("DC")
            + TModuloGerador::SQL_Da_Base(QStringLiteral("E")),
        cds, p.valores({"EMPRESA", "MES", "ANO", "SINI", "FIM"}));

    // The groups in the order the lines are numbered: account, source,
    // direction, kind (as spelled); the revenue entry and the payment order
    // apart.
    enum { gConta, gFonte, gTipoMov, gTipo, gCec, gOutra, gFonteOutra, gCecOutra, gIdent, gNatureza, gNlanc, gOrdpg };
    std::map<QStringList, Decimal, MenorExato> grupos;
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    for (; !cds.Eof(); cds.Next()) {
        const QString codigo = texto(cds, "TIPO");
        const QStringList chave{texto(cds, "CONTA"),     texto(cds, "FONTE"),      texto(cds, "TIPOMOV"),
                                codigo,                  texto(cds, "SALDOCEC"),   texto(cds, "OUTRACONTA"),
                                texto(cds, "FONTEOUTRA"), texto(cds, "CECOUTRA"), texto(cds, "IDENT"),
                                texto(cds, "NATUREZA"),  texto(cds, "NLANC"),      texto(cds, "ORDPG")};
        grupos[chave] += Valor_Do_Tipo(cds, codigo);
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }
    cds.Close();

    int numero = 0;
    for (const auto& [g, soma] : grupos) {
        if (soma.isZero())
            continue;
        const QString& fonte = g[gFonte];
        const QString& outra = g[gFonteOutra];
        const QString codigo = Tipo_Entre_Exercicios(g[gTipo], g[gTipoMov], fonte, outra);
        Movimento& m = linhas[{g[gConta], fonte, g[gTipoMov], codigo, g[gCec], g[gOutra], outra, g[gCecOutra]}];
        if (m.codReduzido.isEmpty()) {
            m.codReduzido = QString::number(++numero);
            if (codigo == QLatin1String("10") || codigo == QLatin1String("99"))
                m.descricao = QStringLiteral("Outras movimentações");
        }
        m.valor += soma;
        if (Eh_Receita(codigo)) {
            const bool deducao = codigo == QLatin1String("02") || codigo == QLatin1String("16");
            receitas[{m.codReduzido, deducao ? QStringLiteral("1") : QStringLiteral("2"),
                      deducao ? g[gIdent] : QString(), g[gNatureza], fonte, g[gCec]}] += soma;
        }
    }
}

void registro20(TModuloGerador& dm, const Saldo20& s)
{
    dm.Gravar_Linha(campo("TF", 2, QStringLiteral("20")) + campo("TF", 2, dm.CodigoSicom) + campo("ST", 20, s.chave[0])
                        + campo("TF", 3, s.chave[1]) + campo("ST", 1, s.chave[2]) + campo("VL", 14, valor(s.inicial))
                        + campo("VL", 14, valor(s.final_)),
                    true);
}

void registro21(TModuloGerador& dm, const QStringList& m, const Movimento& mov)
{
    dm.Gravar_Linha(campo("TF", 2, QStringLiteral("21")) + campo("ST", 20, m[kConta]) + campo("TF", 3, m[kFonte])
                        + campo("ST", 15, mov.codReduzido) + campo("TF", 1, m[kTipoMov]) + campo("TF", 2, m[kTipoES])
                        + campo("ST", 50, mov.descricao) + campo("ST", 1, m[kCec]) + campo("VL", 14, valor(mov.valor))
                        + campo("ST", 20, m[kOutra]) + campo("ST", 3, m[kFonteOutra]) + campo("ST", 1, m[kCecOutra]),
                    true);
}

void registro22(TModuloGerador& dm, const QStringList& r, const Decimal& soma)
{
    dm.Gravar_Linha(campo("TF", 2, QStringLiteral("22")) + campo("ST", 15, r[0]) + campo("IN", 1, r[1])
                        + campo("ST", 2, r[2]) + campo("ST", 8, r[3]) + campo("ST", 3, r[4]) + campo("ST", 1, r[5])
                        + campo("VL", 14, valor(soma)),
                    true);
}

} // namespace CTB_2022_

void TdmGera2022::GeraAM_CTB()
{
    using namespace CTB_2022_;
    Contador = 0;
    if (!Abrir_Arquivo())
        return;
    const Periodo p = Periodo_Do_Mes(*this);

    const std::vector<QStringList> contas10 = Contas_Abertas_Tres(*this, p);
    Saldos20 saldos;
    somas(*this, p, QStringLiteral("< :SINI"), false, saldos);
    somas(*this, p, QStringLiteral("<= :FIM"), true, saldos);

    GeraAM_CTB_MovimentoAnteriorAbertura(QString::number(CodEntidade), mesAtu, p.inicioSaldo, p.fimMes);

    Movimentos21 linhas;
    Receitas22 receitas;
    movimentos(*this, p, linhas, receitas);

    // Record-10 lines count: a file with accounts opened is never the empty one.
    for (const QStringList& c : contas10) {
        Registro10_Tres(*this, c);
        ++Contador;
    }
    for (const Saldo20& s : saldos.linhas) {
        registro20(*this, s);
        ++Contador;
        for (const auto& [m, mov] : linhas) {
            if (m[kConta] != s.chave[0] || m[kFonte] != s.chave[1] || m[kCec] != s.chave[2] || mov.valor.isZero())
                continue;
            registro21(*this, m, mov);
            ++Contador;
            if (!Eh_Receita(m[kTipoES]))
                continue;
            for (const auto& [r, soma] : receitas) {
                if (r[0] != mov.codReduzido)
                    continue;
                registro22(*this, r, soma);
                ++Contador;
            }
        }
    }
    Gravar_Alteradas(*this, p);
    Gravar_Encerradas_Tres(*this, p);
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
