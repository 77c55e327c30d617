// Small rules the writers share: the funding-source expression, the
// required-field rules of the revenue records and the transfer check of the
// 3237 accounts.
#include "generators/common/modulo/TModuloGerador.h"

#include "core/FuncoesTexto.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "platform/text/Regional.h"

#include <QStringList>

namespace Fragmentos_ {

// " (X.foninduso || SUBSTRING(X.fongrupo ...) || SUBSTRING(X.foncodigo ...) IN  ('a', 'b')) "; the
// court's three characters " (SUBSTRING(X.FONCODIGO FROM 2 FOR 1) || SUBSTRING(X.VINGRUPO
// FROM 2 FOR 2) IN  ('a', 'b')) ".
QString fonte_na_lista(const QString& alias, const QStringList& fontes, bool tresDigitos)
{
    // A year without such sources: no row is one (an empty IN list is no SQL).
    if (fontes.isEmpty())
        return QStringLiteral(" (1 = 0) ");
    QStringList itens;
    for (const QString& f : fontes)
        itens << QLatin1Char('\'') + f + QLatin1Char('\'');
    // The text ends with two closing parentheses: one ends the IN list, the other the parenthesis
    // that both expressions below open before their first column.
    const QString lista = QStringLiteral(" (") + itens.join(QStringLiteral(", ")) + QStringLiteral(")) ");
    // The short key is the second character of FONCODIGO followed by the second and third of
    // VINGRUPO: '012' and '034' give '134'. The listed sources must have this same form to match.
    if (tresDigitos)
        return QStringLiteral(" (SUBSTRING(") + alias + QStringLiteral(".FONCODIGO FROM 2 FOR 1) || SUBSTRING(") + alias
               + QStringLiteral(".VINGRUPO FROM 2 FOR 2) IN ") + lista;
    // The long key takes foninduso whole: '1', '500' and '000' give '1500000'. A null column makes
    // the whole concatenation null, and IN then selects no such row.
    return QStringLiteral(" (") + alias + QStringLiteral(".foninduso || SUBSTRING(") + alias
           + QStringLiteral(".fongrupo FROM 1 FOR 3) || SUBSTRING(") + alias + QStringLiteral(".foncodigo FROM 1 FOR 3) IN ")
           + lista;
}

} // namespace Fragmentos_

// Gives a value expression, not a condition, for the caller to place in a statement that uses
// `alias`. With segundaParte the source comes from the second set of columns: fri, frg and frc in
// the long form, frc alone in the short one.
QString TModuloVerificacoes::SQL_Fonte_Recurso(const QString& alias, bool segundaParte, const QString& ano) const
{
    // An empty `ano` stands for the run's exercise; a text that is no number is read as 0.
    const int exercicio = (ano.isEmpty() ? AnoAtu : ano).toInt();
    // The year kFonteTresDigitosAte itself still takes the short form. The tests with <= further
    // down split the years at the same place, so they have to change together with this one.
    if (exercicio > kFonteTresDigitosAte) {
        const QString a = alias + QLatin1Char('.');
        if (segundaParte)
            return QStringLiteral(" SUBSTRING(") + a + QStringLiteral("fri from 1 for 1) || ")
                   + QStringLiteral(" SUBSTRING(") + a + QStringLiteral("frg from 1 for 3) || SUBSTRING(") + a
                   + QStringLiteral("frc from 1 for 3)  ");
        return QStringLiteral(" SUBSTRING(") + a + QStringLiteral("foninduso from 1 for 1) || ")
               + QStringLiteral(" SUBSTRING(") + a + QStringLiteral("fongrupo from 1 for 3) || SUBSTRING(") + a
               + QStringLiteral("foncodigo from 1 for 3)  ");
    }
    // Only the first column follows segundaParte here; vingrupo serves both cases. The characters
    // taken are those fonte_na_lista compares in its three-character form.
    return QStringLiteral(" SUBSTRING(") + alias + (segundaParte ? QStringLiteral(".frc") : QStringLiteral(".foncodigo"))
           + QStringLiteral(" from 2 for 1) || ") + QStringLiteral(" SUBSTRING(") + alias
           + QStringLiteral(".vingrupo from 2 for 2) ");
}

// The two tests are joined by an OR with no parenthesis around the pair, so a caller that adds
// other conditions with AND has to enclose the result.
QString TModuloVerificacoes::SQL_Receita_RPPS(const QString& alias)
{
    return QStringLiteral(" (") + alias + QStringLiteral(".CODRENUMERO LIKE '1215%') OR (") + alias
           + QStringLiteral(".CODRENUMERO LIKE '7215%') ");
}

// The same rule as SQL_Receita_RPPS, for a value already read; the two prefixes have to stay equal
// in both. The message is filled in before the test, so it is set on a false result too and the
// caller must go by the return value.
bool TModuloVerificacoes::Obrigatorio_Receita_RPPS(const QString& natureza, QString& mensagem)
{
    mensagem = QStringLiteral("OBRIGATÓRIO PARA NATUREZA DE RECEITA INICIADA EM \"1215\" OU \"7215\".");
    return natureza.startsWith(QLatin1String("1215")) || natureza.startsWith(QLatin1String("7215"));
}

QString TModuloVerificacoes::SQL_Fonte_Listada(const QString& alias, const TFontesObrigatorias& lista,
                                               bool tresDigitos)
{
    return Fragmentos_::fonte_na_lista(alias, lista.fontes, tresDigitos);
}

// Compares the whole text, so `fonte` must come in the same form as the list's entries. An empty
// list gives false, which agrees with the (1 = 0) of the SQL side; the message is set either way.
bool TModuloVerificacoes::Fonte_Obrigatoria(const QString& fonte, const TFontesObrigatorias& lista, QString& mensagem)
{
    mensagem = lista.mensagem;
    return lista.fontes.contains(fonte);
}

QString TModuloVerificacoes::SQL_Fonte_Convenio(const QString& alias) const
{
    // The year chooses only the form of the key; the list is the profile's single one for
    // agreements, which Obrigatorio_Fonte_Convenio reads as well.
    return SQL_Fonte_Listada(alias, perfil().fontesConvenio, AnoAtu.toInt() <= kFonteTresDigitosAte);
}

bool TModuloVerificacoes::Obrigatorio_Fonte_Convenio(const QString& fonte, QString& mensagem) const
{
    return Fonte_Obrigatoria(fonte, perfil().fontesConvenio, mensagem);
}

// The exercise's list: the three characters' up to kFonteTresDigitosAte.
const TFontesObrigatorias& TModuloVerificacoes::Fontes_OperacaoCredito() const
{
    // The SQL condition and the check of a single source both take their list from here, so they
    // agree on the exercise's sources.
    return AnoAtu.toInt() <= kFonteTresDigitosAte ? perfil().fontesOperacaoCreditoTresDigitos
                                                          : perfil().fontesOperacaoCredito;
}

QString TModuloVerificacoes::SQL_Fonte_OperacaoCredito(const QString& alias) const
{
    return SQL_Fonte_Listada(alias, Fontes_OperacaoCredito(), AnoAtu.toInt() <= kFonteTresDigitosAte);
}

bool TModuloVerificacoes::Obrigatorio_Fonte_OperacaoCredito(const QString& fonte, QString& mensagem) const
{
    return Fonte_Obrigatoria(fonte, Fontes_OperacaoCredito(), mensagem);
}

// Logs the movements on 3237 accounts that no TRANSFENTIDADE row is linked to. For "BALANCETE" it
// also logs the transfers whose two entities are missing or equal.
void TModuloVerificacoes::Verificar_Duodecimo(const QString& tipo)
{
    // The transfer accounts first (a few), then their revenues through 496's
    // index: the year's revenues are not read whole. The index's bound list
    // finds them in the order the year's reading did.
    QList<Variant> contas;
    // The keys are collected before the main query because both readings go through CdsAux8.
    Para_Cada_Linha(QStringLiteral("SELECT recdis.PK_RECDIS FROM recdis "
                                   "WHERE recdis.empresa = :EMPRESA AND recdis.balco LIKE '3237%' ")
                        + SQL_Da_Base(QStringLiteral("recdis")),
                    {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}},
                    [&] { contas << CdsAux8.FieldByName(QStringLiteral("PK_RECDIS")).Value(); });
    TValores valores{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}};
    // The first SELECT names the columns the callback reads, so the later parts must keep its
    // order. ORIGEM is cast to VARCHAR(14), the length of 'TRANSFENTIDADE', so that the shorter
    // names are not padded with blanks.
    QString sql = QStringLiteral(
                      "SELECT CAST('RECDIS' AS VARCHAR(14)) AS ORIGEM, recdis.empresa, receit.ficha, "
                      "receit.DTLAN AS DATA, receit.VAREC AS VALOR, SUBSTRING(receit.HISTO FROM 1 FOR 100) AS TEXTO "
                      "FROM receit JOIN recdis ON recdis.PK_RECDIS = receit.FK_FICHA "
                      "WHERE recdis.empresa = :EMPRESA AND recdis.balco LIKE '3237%' ")
                  + SQL_Entre_Chaves(QStringLiteral("CAST(receit.FK_FICHA AS BIGINT)"), "CONTA", contas, valores)
                  + SQL_Da_Base(QStringLiteral("recdis"))
                  + QStringLiteral("AND NOT EXISTS (SELECT 1 FROM TRANSFENTIDADE t WHERE t.FK_RECDIS = recdis.PK_RECDIS) "
                                   "UNION ALL "
                                   "SELECT CAST('DESDIS' AS VARCHAR(14)), desdis.empresa, despes.ficha, despes.datae, "
                                   "despes.vadem, SUBSTRING(despes.PRODU FROM 1 FOR 100) "
                                   "FROM despes JOIN desdis ON desdis.PK_DESDIS = despes.FK_DESDIS "
                                   "WHERE desdis.empresa = :EMPRESA AND desdis.BALCO LIKE '3237%' ")
                  + SQL_Da_Base(QStringLiteral("desdis"))
                  + QStringLiteral("AND NOT EXISTS (SELECT 1 FROM TRANSFENTIDADE t WHERE t.FK_DESDIS = desdis.PK_DESDIS) ");
    // A transfer from entity 1 to entity 1 is listed, one from 1 to 2 is not; a null on either
    // side is enough to list it.
    if (tipo == QLatin1String("BALANCETE"))
        sql += QStringLiteral("UNION ALL "
                              "SELECT CAST('TRANSFENTIDADE' AS VARCHAR(14)), recdis.empresa, recdis.ficha, t.DTLAN, "
                              "t.valor, SUBSTRING(t.HISTO FROM 1 FOR 100) "
                              "FROM TRANSFENTIDADE t JOIN recdis ON recdis.PK_RECDIS = t.FK_RECDIS "
                              "WHERE recdis.empresa = :EMPRESA AND recdis.balco LIKE '3237%' ")
               + SQL_Da_Base(QStringLiteral("recdis"))
               + QStringLiteral("AND (t.entidadeorigem IS NULL OR t.entidadedestino IS NULL "
                                "OR COALESCE(t.entidadeorigem, 0) = COALESCE(t.entidadedestino, 0)) ");
    Para_Cada_Linha(sql, valores, [this] {
        // An exact comparison, which relies on ORIGEM arriving without padding. Only rows of the
        // transfer part get the hint to delete and redo the entry.
        const bool transferencia = Aux8(QStringLiteral("ORIGEM")) == QLatin1String("TRANSFENTIDADE");
        Gravar_Log({QStringLiteral("Repasse Financeiro - Duodécimo Inconsistente!"), Descricao_Padrao(),
                    QStringLiteral("Verificar o repasse, Ficha: ") + Aux8(QStringLiteral("FICHA")) + QStringLiteral(" - ")
                        + Aux8(QStringLiteral("DATA")) + QStringLiteral(" - R$: ") + Aux8(QStringLiteral("VALOR"))
                        + QStringLiteral(" - ") + Aux8(QStringLiteral("TEXTO"))
                        + (transferencia ? QStringLiteral(" (tentar excluir refazer o lançamento conforme o caso)")
                                         : QString()),
                    false});
    });
    CdsAux8.Close();
}
