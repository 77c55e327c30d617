#pragma once
// The entity configuration's data: the entity rows and the client record of
// DM (TABEMPRESA, CADCLI) put into edit and applied together, the CPF test of
// the role holders, and the entity's Art. 20 regulation document (the
// DOCUMENTOS_RTF row of type 888), stored from a file, compressed when that
// makes it smaller, and written back to a file for viewing.
#include "core/TdmBase.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDQuery.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>

class TdmCadEntidade : public TdmBase {
public:
    TdmCadEntidade();
    ~TdmCadEntidade() override;

    // The documents of type :TIPO ("888") of the database, with TEM_ARQDIGITAL
    // ("N" without a stored file type, else "S"); read only.
    TFDQuery sqlDoc;
    TDataSetProvider dspDoc;
    TClientDataSet cdsDoc;
    // The one document of :ID_DOC, with its file.
    TFDQuery sqlDOCUMENTOS_RTF;
    TDataSetProvider dspDOCUMENTOS_RTF;
    TClientDataSet cdsDOCUMENTOS_RTF;

    // Reopens every entity and the client record.
    void iniciaForm();
    // The current entity and the client record into edit.
    void alterar();
    // Posts both and applies what is pending inside a transaction of the
    // connection (started when none is active); Erros is the number of
    // refused rows. Commit or rollback is the caller's.
    void confirmar();
    // Drops the edits of both (pending ones too) and rolls back.
    void fechar();
    // True for an empty value or a valid CPF; else MsgErro is tipo + ": Campo
    // CPF Inválido!" and ComponenteFocus the edit's name.
    bool cpfValido(const QString& tipo, const QString& valor, const QString& nomeComponente);

    // Stores the file as the Art. 20 document; a PDF is compressed first when
    // asked and kept compressed only when that came out smaller. The file's
    // bytes, type and path go in one transaction.
    bool IncluirDocumento(const QString& vArquivo, bool vCompactar);
    // Writes the stored document into the folder vCaminho; caminho is its
    // path, empty when there is nothing to show (MsgErro says why).
    void VisualizarDocumento(const QString& vCaminho, QString& caminho);
    // A folder of this module only, removed with it: where the document is
    // written for viewing.
    QString PastaPrivada() const;
    // Makes sure the database has its row of type 888.
    void CriarDocumentoArt20();
    void AbrirDocumento();
    void AtualizarDocumentos();

    // The name a stored file type gives the file written for viewing: only
    // letters and digits are kept.
    static QString NomeArquivoVisualizacao(const QString& tipoArquivo);

    // The compressor (tests replace it): compresses entrada into saida with
    // the given resolution; true when saida was written.
    using TCompressor = std::function<bool(const QString& entrada, const QString& saida, int resolucao)>;
    TCompressor Compressor;

private:
    void reabreDoc();

    QTemporaryDir m_pasta;
};
