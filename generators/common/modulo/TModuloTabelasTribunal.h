#pragma once
// The court's tables of the year, as the profile holds them: the body type
// of an entity type (PegaTipoOrgao) and the CO code of a funding source
// (Validar_CO_Fonte).
#include "generators/common/modulo/TModuloBasesAnteriores.h"

#include <QHash>
#include <QString>
#include <utility>

class TModuloTabelasTribunal : public TModuloBasesAnteriores {
public:
    explicit TModuloTabelasTribunal(const TPerfilAno& perfil) : TModuloBasesAnteriores(perfil) {}

    // The last exercise whose funding sources have the court's three
    // characters; the later ones have seven. The court's, every layout alike.
    static constexpr int kFonteTresDigitosAte = 2022;

    // The court's body type of an entity type (TABEMPRESA.TIPO) by the
    // year's table; a type it lacks gives the table's other code and, when
    // the table has one, its log row naming the entity of CdsAux's current row.
    QString PegaTipoOrgao(int tipo);
    static QString PegaTipoOrgao(int tipo, const TTipoOrgaoAno& tabela);
    // The CO code to write for a funding source by the year's table: the CO's
    // digits as four when a row accepts them with the source (its six digits
    // after the first), else the table's code for the source; the CO
    // unchanged when the source holds no digit.
    QString Validar_CO_Fonte(const QString& fonte, const QString& co) const;
    static QString Validar_CO_Fonte(const QString& fonte, const QString& co, const TCOFonteAno& tabela);

private:
    // The codes given so far by the profile's table, which does not change:
    // a file asks the same few pairs for each of its lines.
    mutable QHash<std::pair<QString, QString>, QString> m_coFonte;
};
