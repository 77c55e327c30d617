/*
 * Builds the cash position with its funding sources in order of appearance: those with postings
 * before the month first, then those that only the month brings, each group in code order. One
 * grouped sum runs twice, for the opening and for the closing balances, and the month's movements,
 * opened in between, are accumulated source by source as the closings are read. The position is
 * written once complete, record 10 before the sources.
 */
#include "generators/common/arquivos/AM/CAIXA/CaixaFontesNaOrdem.h"

#include "generators/common/arquivos/AM/CAIXA/MovimentosCaixa.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"

#include <QDate>

namespace CaixaFontesNaOrdem_ {

using namespace MovimentosCaixa;

// The entity's cash per source of its details, of the postings dated by
// `limite` ("< :INISALDO" or "<= :FIM").
void somasPorFonte(TModuloGerador& dm, const TPeriodoCaixa& mes, const char* limite)
{
    // Passes on just the parameters the text needs: for "<= :FIM" that is FIM and EMPRESA, while
    // INISALDO is dropped.
    TMotorGerador::TValores valores;
    for (const auto& v : mes.valores)
        if (QString::fromLatin1(limite).contains(QLatin1Char(':') + v.first) || v.first == QLatin1String("EMPRESA"))
            valores.push_back(v);
    // `limite` goes into the SQL as it stands, so it must be a fixed condition. The sum runs from
    // the first posting on, not over the month: credits of 500 and debits of 200 give 300.
    dm.Abrir_Consulta(QStringLiteral("SELECT ") + dm.SQL_Fonte_Recurso(QStringLiteral("DD"), false)
                          + QStringLiteral(" AS FONTE, SUM(COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0)) AS VALOR "
                                           "FROM DESCON D "
                                           "JOIN DESCON_DETALHE DD ON DD.CONTA = D.CONTA AND DD.DB = D.DB "
                                           "JOIN ORDCAI O ON O.CONTA = DD.CONTA AND O.CONTAD = DD.CONTAD "
                                           "AND O.DB = DD.DB AND O.DTLAN ")
                          + QLatin1String(limite) + QStringLiteral(" WHERE ") + Sql_Contas_Caixa(dm)
                          + QStringLiteral(" GROUP BY 1 ORDER BY 1"),
                      dm.CdsAux1, valores);
}

} // namespace CaixaFontesNaOrdem_

std::vector<TTabelaRegistro> Escritores::Tabelas_AM_CAIXA_Fontes_Na_Ordem()
{
    return MovimentosCaixa::Tabelas_Fontes_Tres();
}

void Escritores::GeraAM_CAIXA_Fontes_Na_Ordem(TModuloGerador& dm, const TRegrasCaixaNaOrdem& regras)
{
    using namespace CaixaFontesNaOrdem_;
    dm.Contador = 0;
    if (!dm.Abrir_Arquivo())
        return;
    if (!Tem_Contas_Caixa(dm)) {
        dm.Gravar_Arquivo_Vazio();
        dm.Fechar_Arquivo();
        return;
    }
    const TPeriodoCaixa mes = Periodo_Caixa(dm);

    // Record 10: the cash of every cash account, none counting as nil.
    double inicial = 0, final_ = 0;
    Posicao_Caixa(dm, mes.valores, inicial, final_);

    // Records 11: the sources with postings before the month, then those
    // the month brings, each with the month's movements.
    TCaixa caixa;
    // The closing balance starts at 0 and is set by the second pass, which meets these sources
    // again because "<= :FIM" also takes in the earlier postings.
    somasPorFonte(dm, mes, "< :INISALDO");
    for (; !dm.CdsAux1.Eof(); dm.CdsAux1.Next())
        caixa.fontes.push_back({dm.CdsAux1.FieldByName(QStringLiteral("FONTE")).AsString(),
                                dm.CdsAux1.FieldByName(QStringLiteral("VALOR")).AsFloat(), 0});
    // Has to come before the loop, where Acumular_Fonte shares the movements out; CdsAux2 stays
    // open until the last source is done.
    Abrir_Movimentos(dm, mes.inicio, mes.fim);
    somasPorFonte(dm, mes, "<= :FIM");
    for (; !dm.CdsAux1.Eof(); dm.CdsAux1.Next()) {
        const QString codigo = dm.CdsAux1.FieldByName(QStringLiteral("FONTE")).AsString();
        Fonte* f = caixa.fonte(codigo);
        if (!f) {
            caixa.fontes.push_back({codigo, 0, 0});
            // The pointer is taken anew after push_back, which may move the vector's elements.
            f = &caixa.fontes.back();
        }
        // Assigned, not added: the sum is already cumulative. An opening 300 and a month of +80
        // arrive here as 380.
        f->final_ = dm.CdsAux1.FieldByName(QStringLiteral("VALOR")).AsFloat();
        Acumular_Fonte(dm, caixa, codigo, regras.transferenciaEntreExercicios94);
    }
    dm.CdsAux2.Close();

    // Once there are cash accounts, record 10 is written even with both balances nil, so no
    // empty-file test follows.
    ++dm.Contador;
    Registro10(dm, inicial, final_);
    Gravar_Fontes_Tres(dm, caixa);
    dm.Fechar_Arquivo();
}

std::vector<TRegraLida> Escritores::Regras_CAIXA_Fontes_Na_Ordem(const TRegrasCaixaNaOrdem& regras)
{
    const QString p = QStringLiteral("arquivos/AM/CAIXA/CaixaFontesNaOrdem.h TRegrasCaixaNaOrdem");
    return {Regra_Valor(p, "transferenciaEntreExercicios94", regras.transferenciaEntreExercicios94)};
}
