// 5.13 CAIXA: the entity's cash accounts as one cash position (10), split by
// funding source (11), with the month's movements of each source (12) and
// the revenue behind each cash revenue (13).
// Records: MovimentosCaixa's, record 13 with the source's first three
// characters; a blank source is warned of.
#include "generators/common/arquivos/AM/CAIXA/CAIXA.h"

#include "generators/common/arquivos/AM/CAIXA/MovimentosCaixa.h"
#include "generators/common/arquivos/AM/FonteDetalhe.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <vector>

namespace CAIXA_ {

using namespace MovimentosCaixa;

// Each source (11) with its movements (12) and revenues (13); a blank
// source is warned of.
void gravarFontes(TModuloGerador& dm, const TCaixa& caixa, const QDate& fim)
{
    const std::vector<Fonte>& fontes = caixa.fontes;
    // The cash accounts whose details have no funding source, named in the
    // warnings of the blank source's records.
    QString semFonte;
    // The lookup runs when at least one source is blank; otherwise `semFonte` stays empty and no
    // query is spent. CdsAux1 is free for it, as the sources' balances have been read out by the
    // time this is called.
    if (std::any_of(fontes.begin(), fontes.end(), [](const Fonte& f) { return f.codigo.trimmed().isEmpty(); })) {
        // COALESCE with TRIM puts a null, an empty and an all-spaces source in the same case, the
        // one `avisar` tests with trimmed().
        dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT D.CONTA FROM DESCON D "
                                         "JOIN DESCON_DETALHE DD ON DD.CONTA = D.CONTA AND DD.DB = D.DB "
                                         "JOIN ORDCAI O ON O.CONTA = DD.CONTA AND O.CONTAD = DD.CONTAD "
                                         "AND O.DTLAN <= :FIM AND (O.CREDI <> 0 OR O.DEBIT <> 0) "
                                         "WHERE D.DTLAN <= :FIM AND ")
                              + Sql_Contas_Caixa(dm) + QStringLiteral(" AND COALESCE(TRIM(")
                              + dm.SQL_Fonte_Recurso(QStringLiteral("DD"), false)
                              + QStringLiteral("), '') = '' ORDER BY 1"),
                          dm.CdsAux1,
                          {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                           {QStringLiteral("FIM"), Variant(fim)}});
        QStringList contas;
        for (; !dm.CdsAux1.Eof(); dm.CdsAux1.Next())
            contas << dm.CdsAux1.FieldByName(QStringLiteral("CONTA")).AsString().trimmed();
        semFonte = contas.join(QStringLiteral(", "));
    }
    // Uses the same trimmed test as the lookup above, so whenever it warns, `semFonte` has already
    // been looked up.
    const auto avisar = [&dm, &semFonte](const QString& fonte, const char* registro) {
        if (fonte.trimmed().isEmpty())
            FonteDetalhe::Avisar_Em_Branco(dm, QLatin1String(registro), semFonte);
    };
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, int(fontes.size()), false);
    // The nesting sets the order in the file: a source, its movements, and under each movement its
    // revenues. A movement is reached through its source, so one whose code has no line in
    // `fontes` would not be written.
    for (const Fonte& f : fontes) {
        ++dm.Contador;
        avisar(f.codigo, "11");
        Registro11(dm, f);
        for (const Movimento& m : caixa.movimentos) {
            // Codes are compared exactly, untrimmed. The amount is tested to the cent, so the
            // residue of a sum such as 0.1 + 0.2 - 0.3 counts as zero, and the revenues of that
            // movement are left out with it.
            if (m.fonte != f.codigo || Centavos(m.valor) == 0)
                continue;
            ++dm.Contador;
            avisar(m.fonte, "12");
            Registro12(dm, m);
            if (m.entrSaida != QLatin1String("01"))
                continue;
            // Revenues hang on their movement by `codReduzido`; several may share one, and each
            // gets its own record 13.
            for (const Receita& r : caixa.receitas) {
                if (r.codReduzido != m.codReduzido)
                    continue;
                ++dm.Contador;
                Registro13(dm, r, Registro13_Fonte_Tres());
            }
        }
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }
}

} // namespace CAIXA_

// The comparisons with zero are exact and rely on the caller having brought the totals to the
// cent. With 100 in and 100 out on a nil balance, both balances are 0 but the volume is 200, so
// the record is written.
void Escritores::Posicao_Pelo_Movimento(TModuloGerador& dm, const TTotaisCaixa& totais, MovimentosCaixa::TCaixa&)
{
    if (totais.inicial == 0 && totais.final_ == 0 && totais.volume == 0)
        return;
    ++dm.Contador;
    MovimentosCaixa::Registro10(dm, totais.inicial, totais.final_);
}

// A posting's missing credit or debit counts as none (Posicao_Caixa).
// An entry of no amount moves nothing.
QString Escritores::Sql_Detalhes_Caixa(TModuloGerador& dm)
{
    // In SQL a null compared with 0 is not true: a null credit with a debit of 50 passes by its
    // debit, while an entry with both null or zero drops out. The joins are inner, so a detail
    // left without entries gives its source no row.
    return QStringLiteral("FROM DESCON D "
                          "JOIN DESCON_DETALHE DD ON DD.CONTA = D.CONTA AND DD.DB = D.DB "
                          "JOIN ORDCAI O ON O.CONTA = DD.CONTA AND O.CONTAD = DD.CONTAD "
                          "AND O.DTLAN <= :FIM AND (O.CREDI <> 0 OR O.DEBIT <> 0) "
                          "WHERE D.DTLAN <= :FIM AND ")
           + MovimentosCaixa::Sql_Contas_Caixa(dm);
}

std::vector<TTabelaRegistro> Escritores::Tabelas_CAIXA()
{
    // Has to be the same record 13 table that gravarFontes hands to Registro13, or the description
    // would part from what is written.
    return MovimentosCaixa::Descrever(MovimentosCaixa::Registro13_Fonte_Tres());
}

// Gathers the whole position first (totals, sources, movements) and then writes it, since record
// 10 precedes the sources. `regras.posicao` is called unconditionally and must be set;
// `regras.fontesDoAno` may be null.
void Escritores::GeraAM_CAIXA(TModuloGerador& dm, const TRegrasCaixa& regras)
{
    using namespace CAIXA_;
    dm.Contador = 0;
    if (!dm.Abrir_Arquivo())
        return;
    const TPeriodoCaixa mes = Periodo_Caixa(dm);
    const QDate& fim = mes.fim;
    const QDate& inicioSaldo = mes.inicio;
    const QString saldos = MovimentosCaixa::Sql_Saldos_Caixa();

    if (!Tem_Contas_Caixa(dm)) {
        dm.Gravar_Arquivo_Vazio();
        dm.Fechar_Arquivo();
        return;
    }
    const TModuloGerador::TValores& periodo = mes.valores;

    // Record 10: one cash position over every cash account.
    dm.Abrir_Consulta(QStringLiteral("SELECT ") + saldos
                          + QStringLiteral(", SUM(ABS(COALESCE(O.CREDI, 0)) + ABS(COALESCE(O.DEBIT, 0))) AS VOLUME "
                                           "FROM DESCON D JOIN ORDCAI O ON O.CONTA = D.CONTA AND O.DTLAN <= :FIM WHERE ")
                          + Sql_Contas_Caixa(dm),
                      dm.CdsAux, periodo);
    // The volume adds absolute amounts, so entries that cancel out still show. Rounding here is
    // what lets a rule compare the totals with 0.
    const TTotaisCaixa totais{.inicial = Centavos(dm.CdsAux.FieldByName(QStringLiteral("INICIAL")).AsFloat()),
                              .final_ = Centavos(dm.CdsAux.FieldByName(QStringLiteral("FINAL_")).AsFloat()),
                              .volume = Centavos(dm.CdsAux.FieldByName(QStringLiteral("VOLUME")).AsFloat())};

    // Record 11: per source of the details that have movements.
    TCaixa posicao;
    // A reference into `posicao`: lines pushed here are the ones Acumular, the position rule and
    // gravarFontes see.
    std::vector<Fonte>& fontes = posicao.fontes;
    const auto fonte = [&posicao](const QString& codigo) { return posicao.fonte(codigo); };
    // Runs before the balances are read, so that lines it adds to `posicao` are found by the loop
    // below. The codes it returns must match FONTE exactly.
    const QStringList corrigidas = regras.fontesDoAno ? regras.fontesDoAno(dm, mes, posicao) : QStringList();
    dm.Abrir_Consulta(QStringLiteral("SELECT ") + dm.SQL_Fonte_Recurso(QStringLiteral("DD"), false)
                          + QStringLiteral(" AS FONTE, ") + saldos + Sql_Detalhes_Caixa(dm)
                          + QStringLiteral(" GROUP BY 1 ORDER BY 1"),
                      dm.CdsAux1, periodo);
    for (; !dm.CdsAux1.Eof(); dm.CdsAux1.Next()) {
        const QString codigo = dm.CdsAux1.FieldByName(QStringLiteral("FONTE")).AsString();
        const double final_ = dm.CdsAux1.FieldByName(QStringLiteral("FINAL_")).AsFloat();
        if (corrigidas.contains(codigo))
            continue;
        // A line already there takes the closing balance on top of its own and keeps its opening
        // one: with `final_` at 20, a row of 50 makes it 70.
        if (Fonte* f = fonte(codigo))
            f->final_ += final_;
        else
            fontes.push_back({codigo, dm.CdsAux1.FieldByName(QStringLiteral("INICIAL")).AsFloat(), final_});
    }

    // Records 12 and 13: the month's cash book of the cash accounts.
    QStringList ordem;
    // Taken once every source has its line: those of the year's step first, then the query's in
    // code order.
    for (const Fonte& f : fontes)
        ordem << f.codigo;
    Acumular(dm, posicao, ordem, inicioSaldo, fim);

    // Called after Acumular, so the rule receives the sources and movements filled, and before
    // gravarFontes, so that record 10 comes ahead of the records 11.
    regras.posicao(dm, totais, posicao);
    gravarFontes(dm, posicao, fim);
    // The count covers records 10 to 13, so a month without a position but with sources is not
    // marked empty.
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

std::vector<TRegraLida> Escritores::Regras_CAIXA(const TRegrasCaixa& regras)
{
    // The struct and member are named as plain text; renaming them in CAIXA.h means changing these
    // strings too.
    const QString p = QStringLiteral("arquivos/AM/CAIXA/CAIXA.h TRegrasCaixa");
    return {Regra_Escolha(p, "posicao", regras.posicao, &Posicao_Pelo_Movimento, "&Posicao_Pelo_Movimento")};
}
