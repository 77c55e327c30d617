#pragma once
// The seed's test base with what the state blocks' tests read: counts per
// table, and the six tables without their keys (a row a block deletes and
// writes again takes a new one).
#include "checks/tests/FixturaFontes.h"

#include <QStringList>

namespace FixturaSementes_ {

class Semente : public FixturaFontes_::Fontes {
protected:
    using Fontes::Linhas;
    TVerificacoesCadastro& Inicia(const char* uf, int ano, int db = 1)
    {
        return Fontes::Inicia(uf, QByteArray::number(ano).constData(), db);
    }
    QString Linhas(const char* expressao, const char* resto)
    {
        return Fontes::Linhas(QString::fromUtf8(expressao), QString::fromUtf8(resto));
    }
    int Quantos(const char* tabela)
    {
        return Texto(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(tabela))).toInt();
    }
    // The six tables as the seed leaves them, keys aside.
    QString SemChaves()
    {
        static const char* const consultas[][2] = {
            {"FONINDUSO || '|' || COALESCE(DESCRICAO, '-') || '|' || DB", "FONINDUSO ORDER BY 1"},
            {"FONGRUPO || '|' || COALESCE(FONTIPO, '-') || '|' || COALESCE(FONGRUPODESC, '-') || '|' || DB",
             "FONGRUPO ORDER BY 1"},
            {"FONCODIGO || '|' || COALESCE(TIPO, '-') || '|' || COALESCE(VINCULADO, '-') || '|' || "
             "COALESCE(FONCODIGODESC, '-') || '|' || DB",
             "FONCODIGO ORDER BY 1"},
            {"FONRO || '|' || COALESCE(DESCRICAO, '-') || '|' || DB", "FONRO ORDER BY 1"},
            {"VINGRUPO || '|' || COALESCE(VINGRUPONOME, '-') || '|' || COALESCE(NOME_ANT, '-') || '|' || DB",
             "VINGRUPO ORDER BY 1"},
            {"VINGRUPO || '/' || VINCODIGO || '|' || COALESCE(VINCODIGONOME, '-') || '|' || COALESCE(DETALHAMENTO, '-') "
             "|| '|' || COALESCE(PADRAO, '-') || '|' || COALESCE(NOME_ANT, '-') || '|' || DB",
             "VINCODIGO ORDER BY 1"},
        };
        QStringList t;
        for (const auto& c : consultas)
            t << Linhas(c[0], c[1]);
        return t.join(QLatin1Char('\n'));
    }
    // The number of rows of each table, "FONINDUSO FONGRUPO FONCODIGO FONRO VINGRUPO VINCODIGO".
    QString Contagens()
    {
        QStringList n;
        for (const char* t : {"FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO", "VINCODIGO"})
            n << QString::number(Quantos(t));
        return n.join(QLatin1Char(' '));
    }
};

} // namespace FixturaSementes_
