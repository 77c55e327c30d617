// Small rules the 2026 writers share: the funding-source expression, the CO
// code a source accepts, the required-field rules of the revenue records and
// the transfer check of the 3237 accounts.
#include "generators/2026/TdmGERA2026.h"

#include "generators/2026/Perfil2026.h"

#include "core/FuncoesTexto.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "platform/text/Regional.h"

#include <QStringList>

namespace Fragmentos_ {

// The agreements' funding sources. The court's code is 1575000: a six-digit
// entry could never equal a seven-digit source.
const char* const kFontesConvenio[] = {"1570000", "1631000", "1700000", "1665000", "1700007", "1571000", "1572000",
                                       "1575000", "1632000", "1633000", "1636000", "1701000", "1702000", "1703000"};
const char* const kFontesOperacaoCredito[] = {"1574000", "1634000", "1754000", "1754000"};

// " (X.foninduso || SUBSTRING(X.fongrupo ...) || SUBSTRING(X.foncodigo ...) IN  ('a', 'b')) "
template <size_t N>
QString fonte_na_lista(const QString& alias, const char* const (&fontes)[N])
{
    QStringList itens;
    for (const char* f : fontes)
        itens << QLatin1Char('\'') + QString::fromLatin1(f) + QLatin1Char('\'');
    return QStringLiteral(" (") + alias + QStringLiteral(".foninduso || SUBSTRING(") + alias
           + QStringLiteral(".fongrupo FROM 1 FOR 3) || SUBSTRING(") + alias + QStringLiteral(".foncodigo FROM 1 FOR 3) IN ")
           + QStringLiteral(" (") + itens.join(QStringLiteral(", ")) + QStringLiteral(")) ");
}

template <size_t N>
bool fonte_listada(const QString& fonte, const char* const (&fontes)[N])
{
    for (const char* f : fontes)
        if (fonte == QLatin1String(f))
            return true;
    return false;
}

} // namespace Fragmentos_

QString TdmGERA2026::SQL_Fonte_Recurso(const QString& alias, bool segundaParte, const QString& ano) const
{
    const int exercicio = (ano.isEmpty() ? AnoAtu : ano).toInt();
    if (exercicio > 2022) {
        const QString a = alias + QLatin1Char('.');
        if (segundaParte)
            return QStringLiteral(" SUBSTRING(") + a + QStringLiteral("fri from 1 for 1) || ")
                   + QStringLiteral(" SUBSTRING(") + a + QStringLiteral("frg from 1 for 3) || SUBSTRING(") + a
                   + QStringLiteral("frc from 1 for 3)  ");
        return QStringLiteral(" SUBSTRING(") + a + QStringLiteral("foninduso from 1 for 1) || ")
               + QStringLiteral(" SUBSTRING(") + a + QStringLiteral("fongrupo from 1 for 3) || SUBSTRING(") + a
               + QStringLiteral("foncodigo from 1 for 3)  ");
    }
    return QStringLiteral(" SUBSTRING(") + alias + (segundaParte ? QStringLiteral(".frc") : QStringLiteral(".foncodigo"))
           + QStringLiteral(" from 2 for 1) || ") + QStringLiteral(" SUBSTRING(") + alias
           + QStringLiteral(".vingrupo from 2 for 2) ");
}

QString TdmGERA2026::Validar_CO_Fonte(const QString& fonte, const QString& co)
{
    return TModuloGerador::Validar_CO_Fonte(fonte, co, Perfil2026().coFonte);
}

QString TdmGERA2026::SQL_Receita_RPPS(const QString& alias)
{
    return QStringLiteral(" (") + alias + QStringLiteral(".CODRENUMERO LIKE '1215%') OR (") + alias
           + QStringLiteral(".CODRENUMERO LIKE '7215%') ");
}

bool TdmGERA2026::Obrigatorio_Receita_RPPS(const QString& natureza, QString& mensagem)
{
    mensagem = QStringLiteral("OBRIGATÓRIO PARA NATUREZA DE RECEITA INICIADA EM \"1215\" OU \"7215\".");
    return natureza.startsWith(QLatin1String("1215")) || natureza.startsWith(QLatin1String("7215"));
}

QString TdmGERA2026::SQL_Fonte_Convenio(const QString& alias)
{
    return Fragmentos_::fonte_na_lista(alias, Fragmentos_::kFontesConvenio);
}

bool TdmGERA2026::Obrigatorio_Fonte_Convenio(const QString& fonte, QString& mensagem)
{
    mensagem = QStringLiteral("OBRIGATÓRIO PARA AS FONTES DE RECURSOS 1570000, 1631000, 1700000, 1665000, 1700007, "
                              "1571000, 1572000, 1575000, 1632000, 1633000, 1636000, 1701000, 1702000, 1703000");
    return Fragmentos_::fonte_listada(fonte, Fragmentos_::kFontesConvenio);
}

QString TdmGERA2026::SQL_Fonte_OperacaoCredito(const QString& alias)
{
    return Fragmentos_::fonte_na_lista(alias, Fragmentos_::kFontesOperacaoCredito);
}

bool TdmGERA2026::Obrigatorio_Fonte_OperacaoCredito(const QString& fonte, QString& mensagem)
{
    mensagem = QStringLiteral("OBRIGATÓRIO PARA AS FONTES DE RECURSOS 1.574.000, 1.634.000, 1.754.000, 1.754.000");
    return Fragmentos_::fonte_listada(fonte, Fragmentos_::kFontesOperacaoCredito);
}

void TdmGERA2026::Verificar_Duodecimo(const QString& tipo)
{
    QString sql = QStringLiteral(
                      "SELECT CAST('RECDIS' AS VARCHAR(14)) AS ORIGEM, recdis.empresa, receit.ficha, "
                      "receit.DTLAN AS DATA, receit.VAREC AS VALOR, SUBSTRING(receit.HISTO FROM 1 FOR 100) AS TEXTO "
                      "FROM receit JOIN recdis ON recdis.PK_RECDIS = receit.FK_FICHA "
                      "WHERE recdis.empresa = :EMPRESA AND recdis.balco LIKE '3237%' ")
                  + SQL_Da_Base(QStringLiteral("recdis"))
                  + QStringLiteral("AND NOT EXISTS (SELECT 1 FROM TRANSFENTIDADE t WHERE t.FK_RECDIS = recdis.PK_RECDIS) "
                                   "UNION ALL "
                                   "SELECT CAST('DESDIS' AS VARCHAR(14)), desdis.empresa, despes.ficha, despes.datae, "
                                   "despes.vadem, SUBSTRING(despes.PRODU FROM 1 FOR 100) "
                                   "FROM despes JOIN desdis ON desdis.PK_DESDIS = despes.FK_DESDIS "
                                   "WHERE desdis.empresa = :EMPRESA AND desdis.BALCO LIKE '3237%' ")
                  + SQL_Da_Base(QStringLiteral("desdis"))
                  + QStringLiteral("AND NOT EXISTS (SELECT 1 FROM TRANSFENTIDADE t WHERE t.FK_DESDIS = desdis.PK_DESDIS) ");
    if (tipo == QLatin1String("BALANCETE"))
        sql += QStringLiteral("UNION ALL "
                              "SELECT CAST('TRANSFENTIDADE' AS VARCHAR(14)), recdis.empresa, recdis.ficha, t.DTLAN, "
                              "t.valor, SUBSTRING(t.HISTO FROM 1 FOR 100) "
                              "FROM TRANSFENTIDADE t JOIN recdis ON recdis.PK_RECDIS = t.FK_RECDIS "
                              "WHERE recdis.empresa = :EMPRESA AND recdis.balco LIKE '3237%' ")
               + SQL_Da_Base(QStringLiteral("recdis"))
               + QStringLiteral("AND (t.entidadeorigem IS NULL OR t.entidadedestino IS NULL "
                                "OR COALESCE(t.entidadeorigem, 0) = COALESCE(t.entidadedestino, 0)) ");
    Para_Cada_Linha(sql, {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}}, [this] {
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
