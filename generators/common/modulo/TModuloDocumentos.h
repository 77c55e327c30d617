#pragma once
// The stored documents exported beside a package: their names, the
// process documents, the measurement documents, the legislation file's
// regulations and the judgement minutes.
#include "generators/common/modulo/TModuloEdital.h"

#include <QByteArray>
#include <QDate>
#include <map>
#include <optional>
#include <vector>

class TField;

class TModuloDocumentos : public TModuloEdital {
public:
    explicit TModuloDocumentos(const TPerfilAno& perfil);

    // The name part of a document: municipality, body and unit (for a
    // consortium the entity's court code with three digits and, for an empty
    // unit, `unidadeConsorcio`).
    QString Prefixo_Documento(const QString& orgao, const QString& unidade,
                              const QString& unidadeConsorcio = QString()) const;
    // Saves a stored document as PathDOCS + `nome` (made a plain file name:
    // no folder of the database's text can be reached) and counts it; in a
    // log-only run nothing is written or counted. False when there is no
    // content.
    bool Salvar_Documento(const QString& nome, const QString& extensao, const QByteArray& conteudo);
    // The plain file name Salvar_Documento gives `nome` and `extensao`.
    static QString Nome_Documento(const QString& nome, const QString& extensao);
    // The first stored document of a process of court kind `kind` with
    // content (not null, not of zero bytes), into QAnexos (filter `data`: documents of that date only);
    // false when there is none.
    TDataSetAux anexos;
    TClientDataSet& QAnexos = anexos.cds;
    bool Abrir_Documento_Processo(const QString& numlic, int kind, const QDate& data = QDate());
    // The same into `cds`, on whatever database its query is set.
    bool Abrir_Documento_Processo(TClientDataSet& cds, const QString& numlic, int kind, const QDate& data = QDate());
    // The process's stored documents with content of every kind in `kinds`,
    // any date, into QAnexos in one selection ordered by kind and key;
    // Localizar_Documento then moves to a kind's first, the one
    // Abrir_Documento_Processo opens alone. False when there is none.
    bool Abrir_Documentos_Processo(const QString& numlic, const std::vector<int>& kinds);
    bool Localizar_Documento(int kind);
    // Whether the process has a stored document of court kind `kind` of zero
    // bytes (one Abrir_Documento_Processo does not open).
    bool Existe_Documento_Vazio(const QString& numlic, int kind);
    // The file name of a works measurement document: `prefixo` ("FOTO_MEDICAO_",
    // "BOLETIM_MEDICAO_" ...), the entity, the works, the kind and sequence
    // of the measurement.
    static QString Nome_Documento_Medicao(const QString& prefixo, const QString& codigoSicom, const QString& codObra,
                                          const QString& tipoMedicao, const QString& seqMedicao,
                                          const QString& extensao);
    // One measurement document saved under `nome` (the blob when it is not
    // null, else the stream), the older one of the name deleted first: one
    // without content saves nothing and removes the older (Remover_Documento).
    // Whether it was saved.
    bool Salvar_Documento_Medicao(const QString& nome, const QByteArray* stream, const TField* blob);
    // The measurement photos the works file has saved, by upper-case name:
    // the key of the measurement each came from.
    std::map<QString, QString> fotosMedicaoSalvas;


    // The legislation file's stored regulation of the art. 20 norm `Chave`
    // beside the package, once per norm in a file; none stored is an error.
    void GeraEDITAL_REGLIC_Documentos(const QString& Chave);
    // The judgement minutes of a process beside the package, under its
    // municipality, body, unit, exercise and process; none stored is an error.
    // `vaziaComoNaoSalva`: minutes stored with zero bytes are logged as
    // minutes that could not be saved (the caption without its trailing
    // blank), else as no minutes.
    void GeraEDITAL_JULGLIC_Documentos(const QString& numlic, const QString& orgao, const QString& unidade,
                                       const QString& exercicio, const QString& processo,
                                       const QString& processoKwim, const QString& unidadeConsorcio,
                                       bool vaziaComoNaoSalva);

protected:
    // The art. 20 norm whose regulation the legislation file exported last.
    std::optional<QString> m_ultimaNormaArt20;
};
