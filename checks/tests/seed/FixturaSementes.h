#pragma once
// A client base of one state and exercise on an embedded year database, the
// funding-source seed run on it, and its six tables read back.
#include "checks/tests/FixturaVerificacoes.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QStringList>

namespace FixturaSementes_ {

class Semente : public FixturaVerificacoes_::Base {
protected:
    TVerificacoesCadastro& Inicia(const char* uf, int ano, int db = 1)
    {
        Cliente(QString::fromLatin1(uf), QString::number(ano), db);
        return Cria(db);
    }
    // The rows of a query, one value a row, joined by ";" ("<null>" for null).
    QString Linhas(const QString& expressao, const QString& resto)
    {
        TFDConnection c;
        c.Params().SetDatabase(inst->CaminhoBase(inst->Ano()));
        c.Params().SetUserName(TestDatabase::TestUser());
        TFDQuery q(&c);
        q.setSQL(QStringLiteral("SELECT ") + expressao + QStringLiteral(" AS L FROM ") + resto);
        q.Open();
        QStringList l;
        for (q.First(); !q.Eof(); q.Next())
            l << (q.FieldByName(QStringLiteral("L")).IsNull() ? QStringLiteral("<null>")
                                                              : q.FieldByName(QStringLiteral("L")).AsString());
        q.Close();
        return l.join(QLatin1Char(';'));
    }
    QString Linhas(const char* expressao, const char* resto)
    {
        return Linhas(QString::fromUtf8(expressao), QString::fromUtf8(resto));
    }
    int Quantos(const char* tabela)
    {
        return Texto(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(tabela))).toInt();
    }
    // The six tables as the seed leaves them, keys aside (a rewritten row
    // may take a new one).
    QString Tabelas()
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

    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
};

} // namespace FixturaSementes_
