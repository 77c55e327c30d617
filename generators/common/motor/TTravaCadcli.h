#pragma once
// A lock date of the client record table CADCLI (the movement lock BLOQUEIO,
// the purchases lock BLOQUEIOC) moved forward to a date on the rows a
// filter keeps, never back: a row already locked later keeps its date. What
// the rows hold afterwards is what the user is told.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

class TFDConnection;

class TTravaCadcli {
public:
    enum class TColuna { Movimento, Compras };

    struct TResultado {
        QDate data;
        // Rows that took the date now, and rows that held it already.
        int gravadas = 0;
        int iguais = 0;
        // Rows locked later, each later date with the rows that keep it
        // (named as Nome_Linha), earliest first.
        struct TMantida {
            QDate data;
            QStringList linhas;
        };
        std::vector<TMantida> mantidas;
        int linhas() const;
        // The lines of the outcome: `texto` (the lock's own text for the date)
        // when a row holds the date, then "<trava> mantida em 'dd/mm/yyyy'."
        // for the later dates, naming the rows unless one date holds them all.
        QString Texto(const QString& texto, const QString& trava, const QString& juntor) const;
    };

    // The rows of base `db`, or every row when `db` is negative. Raises on a
    // database failure, and when no row is kept. Outside a transaction of the
    // caller's, written in one of its own that waits up to `espera` seconds
    // for a row another user holds; held past it, EDatabaseError in
    // Portuguese naming the client record (Texto_Em_Edicao).
    static TResultado Gravar(TFDConnection& conexao, TColuna coluna, const QDate& data, int db, int espera);
    // Why a lock was not written when a row of `cadastro` stayed held by
    // another user's edit not yet saved, asking to save or cancel it.
    static QString Texto_Em_Edicao(const QString& cadastro);
    // The column of a lock: a name of this fixed list, never one from outside.
    static QString Coluna(TColuna coluna);
    // A row of CADCLI as a message names it: its client name, with its base
    // number when it has one.
    static QString Nome_Linha(const QString& nome, const QString& db, const QString& chave);
};
