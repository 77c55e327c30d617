#include "checks/seed/ApoioFontes.h"

#include <QStringList>

namespace ApoioFontes_ {

// The column's integer value with at least `digitos` digits (LPAD alone
// would cut a longer code).
QString Formatado(const QString& coluna, int digitos)
{
    const QString valor = QStringLiteral("CAST(CAST(%1 AS INTEGER) AS VARCHAR(10))").arg(coluna);
    return QStringLiteral("CASE WHEN CHAR_LENGTH(%1) < %2 THEN LPAD(%1, %2, '0') ELSE %1 END").arg(valor).arg(digitos);
}

} // namespace ApoioFontes_

void ApagaSemUsoForaDasListas(TExecutorFontes& x, TTabelaFonte t, std::initializer_list<const TListaFontes*> listas)
{
    QStringList codigos;
    for (const TListaFontes* l : listas)
        for (const TLinhaFonte& r : l->linhas) {
            QString c = r.Texto(0);
            c.replace(QLatin1Char('\''), QStringLiteral("''"));
            codigos << QLatin1Char('\'') + c + QLatin1Char('\'');
        }
    codigos.removeDuplicates();
    x.ApagaSemUso(t, codigos.isEmpty() ? QString()
                                       : QStringLiteral("%1 NOT IN (%2)").arg(NomeTabelaFonte(t), codigos.join(QLatin1Char(','))));
}

void RenumeraGruposFontes(TExecutorFontes& x, int digitos, bool tipoUm)
{
    const QString filtro = x.FiltroDB(QStringLiteral("AND"));
    const QString novo = ApoioFontes_::Formatado(QStringLiteral("FONGRUPO.FONGRUPO"), digitos);
    // Two codes of one value ("5" and "05") would meet: the second stays.
    x.Executa(QStringLiteral("UPDATE FONGRUPO SET FONGRUPO = %1 WHERE FONGRUPO.FONGRUPO <> %1 AND NOT EXISTS "
                             "(SELECT 1 FROM FONGRUPO O WHERE O.FONGRUPO = %1 AND O.DB IS NOT DISTINCT FROM FONGRUPO.DB) ")
                  .arg(novo) +
              filtro);
    if (tipoUm)
        x.Executa(QStringLiteral("UPDATE FONGRUPO SET FONTIPO = '1' WHERE (FONTIPO IS NULL OR TRIM(FONTIPO) = '') ") +
                  filtro);
}

void TrocaListas(TExecutorFontes& x, const TTrocaListas& t)
{
    const TListaFontes usos = x.Lista(QString::fromLatin1(t.foninduso));
    const TListaFontes grupos = x.Lista(QString::fromLatin1(t.fongrupo));
    const TListaFontes codigos = x.Lista(QString::fromLatin1(t.foncodigo));
    ApagaSemUsoForaDasListas(x, TTabelaFonte::FONINDUSO, {&usos});
    ApagaSemUsoForaDasListas(x, TTabelaFonte::FONGRUPO, {&grupos});
    ApagaSemUsoForaDasListas(x, TTabelaFonte::FONCODIGO, {&codigos});
    if (t.fonroApagado) {
        const TListaFontes detalhes = x.Lista(QString::fromLatin1(t.fonroApagado));
        ApagaSemUsoForaDasListas(x, TTabelaFonte::FONRO, {&detalhes});
    }
    x.Tabela(TTabelaFonte::FONINDUSO, usos);
    if (t.digitos > 0)
        RenumeraGruposFontes(x, t.digitos, t.tipoUm);
    x.Tabela(TTabelaFonte::FONGRUPO, grupos);
    x.Tabela(TTabelaFonte::FONCODIGO, codigos);
}
