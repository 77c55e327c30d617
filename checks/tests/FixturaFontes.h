#pragma once
// A client base of a state and exercise with the rule checks on it, for the
// funding-source seed's tests: its rows read back as text and its messages
// answered by a script.
#include "checks/seed/TExecutorFontes.h"
#include "checks/tests/FixturaVerificacoes.h"
#include "platform/ui/ScriptedDialogService.h"

namespace FixturaFontes_ {

class Fontes : public FixturaVerificacoes_::Base {
protected:
    TVerificacoesCadastro& Inicia(const char* uf, const char* ano, int db = 1)
    {
        Cliente(QString::fromLatin1(uf), QString::fromLatin1(ano), db);
        return Cria(db);
    }
    // The rows of "SELECT <colunas> AS L FROM <resto>" joined by ";", nulls as "<null>".
    QString Linhas(const QString& colunas, const QString& resto)
    {
        TFDConnection c;
        c.Params().SetDatabase(inst->CaminhoBase(inst->Ano()));
        c.Params().SetUserName(TestDatabase::TestUser());
        TFDQuery q(&c);
        q.setSQL(QStringLiteral("SELECT ") + colunas + QStringLiteral(" AS L FROM ") + resto);
        q.Open();
        QStringList l;
        for (q.First(); !q.Eof(); q.Next())
            l << (q.FieldByName(QStringLiteral("L")).IsNull() ? QStringLiteral("<null>")
                                                              : q.FieldByName(QStringLiteral("L")).AsString());
        q.Close();
        return l.join(QLatin1Char(';'));
    }
    // Every column the seed writes of the six tables, keys included.
    QString Tabelas()
    {
        const QString n = QStringLiteral(" || '|' || COALESCE(%1, '<null>')");
        auto cols = [&](std::initializer_list<const char*> c) {
            QString s = QStringLiteral("''");
            for (const char* x : c)
                s += n.arg(QString::fromLatin1(x));
            return s;
        };
        return Linhas(cols({"PK_FONINDUSO", "FONINDUSO", "DESCRICAO", "DB"}), QStringLiteral("FONINDUSO ORDER BY FONINDUSO"))
               + QLatin1Char('\n')
               + Linhas(cols({"PK_FONGRUPO", "FONGRUPO", "FONGRUPODESC", "FONTIPO", "DB"}),
                        QStringLiteral("FONGRUPO ORDER BY FONGRUPO"))
               + QLatin1Char('\n')
               + Linhas(cols({"PK_FONCODIGO", "FONCODIGO", "TIPO", "FONCODIGODESC", "VINCULADO", "DB"}),
                        QStringLiteral("FONCODIGO ORDER BY FONCODIGO"))
               + QLatin1Char('\n')
               + Linhas(cols({"PK_FONRO", "FONRO", "DESCRICAO", "DB"}), QStringLiteral("FONRO ORDER BY FONRO"))
               + QLatin1Char('\n')
               + Linhas(cols({"PK_VINGRUPO", "VINGRUPO", "VINGRUPONOME", "DB"}), QStringLiteral("VINGRUPO ORDER BY VINGRUPO"))
               + QLatin1Char('\n')
               + Linhas(cols({"PK_VINCODIGO", "FK_VINGRUPO", "VINGRUPO", "VINCODIGO", "VINCODIGONOME", "DETALHAMENTO",
                              "PADRAO", "DB"}),
                        QStringLiteral("VINCODIGO ORDER BY VINGRUPO, VINCODIGO"));
    }
    static TListaFontes Lista(const char* nome, const char* jsonl)
    {
        return TListaFontes::DeTexto(QString::fromLatin1(nome), QByteArray(jsonl));
    }
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
};

} // namespace FixturaFontes_
