#pragma once
// The documents of the fiscal-responsibility windows in DM's XML-document
// store: a document opens by copying each stored row, field by field by equal
// name, into the dataset as the window declares it now (a document stored
// under an older field list opens with the new fields empty); a dataset
// without rows is never stored, its document is deleted instead.
#include "lrf/CampoDocumento.h"

#include <QString>
#include <QStringList>
#include <functional>

class TClientDataSet;
class TDataSet;

class DocumentoLRF {
public:
    // How a row's values reach the declared fields.
    enum class Copia {
        Valores, // the value, converted to the declared type
        Texto,   // the value's text, read by the declared field
    };

    // The name the store keys the document by: the data folder (path code
    // "D") followed by the document's name.
    static QString Caminho(const QString& documento);

    // Declares the fields of `cds` (closing it first) and opens it empty.
    static void Declara(TClientDataSet& cds, const CamposDocumento& campos);

    // Whether the store of this year's database holds the document.
    static bool Existe(const QString& documento);

    // The field names the stored document was written with, in its order;
    // empty when there is no such document.
    static QStringList CamposGravados(const QString& documento);

    // Empties `destino` (which keeps its declared fields; a closed one is
    // opened from its FieldDefs) and appends each stored row by equal field
    // name. Stored fields the declaration lacks are dropped; declared fields
    // the document lacks stay null. Returns false, leaving `destino` open and
    // empty, when the store has no such document. A stored value that the
    // declared type cannot take raises EConvertError naming the field.
    static bool Carrega(TClientDataSet& destino, const QString& documento, Copia modo = Copia::Valores);

    // Appends every row of `origem`, from its first, to `destino`: each field
    // of `destino` takes the value of the field of `origem` of the same name
    // (letter case ignored) when that value is not null and its text is not
    // empty; the others stay null. Each row is posted; `origem` ends past its
    // last row.
    static void CopiaRegistros(TDataSet& origem, TClientDataSet& destino, Copia modo = Copia::Valores);

    // Stores the whole of `cds` (every row, whatever filter is set; the change
    // log merged), or deletes the document when `cds` holds no row at all.
    // With mostraMsg, "Dados Salvos com Sucesso!" follows a success and "Erro
    // ao salvar os dados!" a failure (plus the reason when a value cannot be
    // written). The stored document is unchanged after a failure.
    static bool Grava(TClientDataSet& cds, const QString& documento, bool mostraMsg);

    // Runs `gravacoes` (stores and deletions of documents) in one transaction
    // of the year's database: committed when it returns true, rolled back when
    // it returns false or raises (what it raised goes on). A transaction the
    // caller already holds is left to the caller.
    static bool EmTransacao(const std::function<bool()>& gravacoes);

    // Deletes the document; true when it is gone (or was never there).
    static bool Exclui(const QString& documento);

    // The number of rows of `cds` whatever filter is set.
    static int TotalRegistros(const TClientDataSet& cds);
};
