#include "registrations/TdmCadEntidade.h"

#include "controls/TEvCheckCPF.h"
#include "core/TCadCli.h"
#include "core/TCompressaoPDF.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "registrations/GravacaoCadastro.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace TdmCadEntidade_ {

const QString kTipoArt20 = QStringLiteral("888");
const QString kAguarde = QStringLiteral("Aguarde...");

void posta(TDataSet& ds)
{
    if (ds.Active() && EmEdicao(ds))
        ds.Post();
}

int pendentes(const TDataSet& ds) { return ds.Active() ? ds.ChangeCount() : 0; }

void descarta(TClientDataSet& cds)
{
    if (!cds.Active())
        return;
    if (EmEdicao(cds))
        cds.Cancel();
    cds.CancelUpdates();
}

void desfaz(TFDConnection* c)
{
    if (c)
        DesfazTransacao(*c);
}

QByteArray le(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo ") + caminho);
    return f.readAll();
}

bool compressorPadrao(const QString& entrada, const QString& saida, int resolucao)
{
    TCompressaoPDF c;
    c.Input = entrada;
    c.Output = saida;
    c.ResolutionColor = resolucao;
    c.ResolutionGray = resolucao;
    c.ResolutionMono = resolucao;
    c.DetectDuplicateImages = QStringLiteral("true");
    return c.Executar();
}

} // namespace TdmCadEntidade_

TdmCadEntidade::TdmCadEntidade()
{
    using namespace TdmCadEntidade_;
    // The case of an empty file type is the list's own column: the row needs
    // no second reading to tell whether it holds a file.
    QString sql = QStringLiteral(
        "SELECT ID_DOC, NUMERO, TIPO, CHAVE, DATADOC, DTLAN, DT_ARQDIGITAL, TPARQDIGITAL, DOCUMENTO_URI, "
        "NOME_ARQDIGITAL_TCE, CASE WHEN TRIM(COALESCE(TPARQDIGITAL, '')) = '' THEN 'N' ELSE 'S' END AS TEM_ARQDIGITAL "
        "FROM DOCUMENTOS_RTF WHERE TIPO = :TIPO");
    if (DM && DM->CadCli && DM->CadCli->DB() >= 0)
        sql += QStringLiteral(" AND DB = :DB");
    sql += QStringLiteral(" ORDER BY ID_DOC");
    sqlDoc.setSQL(sql);
    dspDoc.setDataSet(&sqlDoc);
    cdsDoc.setProvider(&dspDoc);
    cdsDoc.Params().CreateParam(TFieldType::ftInteger, QStringLiteral("TIPO"));
    if (DM && DM->CadCli && DM->CadCli->DB() >= 0)
        cdsDoc.Params().CreateParam(TFieldType::ftInteger, QStringLiteral("DB"));

    sqlDOCUMENTOS_RTF.setSQL(QStringLiteral(
        "SELECT ID_DOC, NUMERO, TIPO, CHAVE, DATADOC, DTLAN, DT_ARQDIGITAL, ARQDIGITAL, TPARQDIGITAL, DOCUMENTO_URI, "
        "NOME_ARQDIGITAL_TCE, RTF FROM DOCUMENTOS_RTF WHERE ID_DOC = :ID_DOC"));
    sqlDOCUMENTOS_RTF.UpdateOptions().KeyFields = QStringLiteral("ID_DOC");
    dspDOCUMENTOS_RTF.setDataSet(&sqlDOCUMENTOS_RTF);
    dspDOCUMENTOS_RTF.UpdateMode = TUpdateMode::upWhereChanged;
    dspDOCUMENTOS_RTF.OnGetTableName = [] { return QStringLiteral("DOCUMENTOS_RTF"); };
    cdsDOCUMENTOS_RTF.setProvider(&dspDOCUMENTOS_RTF);
    cdsDOCUMENTOS_RTF.Params().CreateParam(TFieldType::ftLargeint, QStringLiteral("ID_DOC"));
    cdsDOCUMENTOS_RTF.OnReconcileError = [this](TClientDataSet&, const Exception& erro, TUpdateKind,
                                                TReconcileAction& acao) {
        MsgErro = erro.Message();
        acao = TReconcileAction::raSkip;
    };

    registra(sqlDoc, QStringLiteral("sqlDoc"));
    registra(sqlDOCUMENTOS_RTF, QStringLiteral("sqlDOCUMENTOS_RTF"));
    registra(cdsDoc, QStringLiteral("cdsDoc"));
    registra(cdsDOCUMENTOS_RTF, QStringLiteral("cdsDOCUMENTOS_RTF"));

    Compressor = &compressorPadrao;
}

TdmCadEntidade::~TdmCadEntidade() = default;

void TdmCadEntidade::iniciaForm()
{
    DM->CdsEntidade.Close();
    DM->CdsEntidade.Open();
    DM->CdsCliente.Close();
    DM->CdsCliente.Open();
}

void TdmCadEntidade::alterar()
{
    if (!DM->CdsCliente.Active())
        DM->CdsCliente.Open();
    DM->CdsEntidade.Edit();
    if (!DM->CdsCliente.IsEmpty())
        DM->CdsCliente.Edit();
}

void TdmCadEntidade::confirmar()
{
    using namespace TdmCadEntidade_;
    posta(DM->CdsEntidade);
    posta(DM->CdsCliente);
    TFDConnection* c = Conexao();
    if (!c->InTransaction())
        c->StartTransaction();
    if (pendentes(DM->CdsEntidade) > 0 || pendentes(DM->CdsCliente) > 0) {
        int erros = 0;
        if (pendentes(DM->CdsEntidade) > 0)
            erros += DM->CdsEntidade.ApplyUpdates(1);
        if (pendentes(DM->CdsCliente) > 0)
            erros += DM->CdsCliente.ApplyUpdates(1);
        Erros = erros;
    } else {
        // Nothing to store: an earlier refusal, since cancelled, must not
        // make this confirmation fail.
        Erros = 0;
    }
}

void TdmCadEntidade::fechar()
{
    using namespace TdmCadEntidade_;
    descarta(DM->CdsEntidade);
    descarta(DM->CdsCliente);
    desfaz(Conexao());
}

bool TdmCadEntidade::cpfValido(const QString& tipo, const QString& valor, const QString& nomeComponente)
{
    if (valor.trimmed().isEmpty() || TEvCheckCPF::IsValid(valor))
        return true;
    MsgErro = tipo + QStringLiteral(": Campo CPF Inválido!");
    ComponenteFocus = nomeComponente;
    return false;
}

void TdmCadEntidade::reabreDoc()
{
    cdsDoc.Close();
    cdsDoc.Params().ParamByName(QStringLiteral("TIPO")).setAsInteger(TdmCadEntidade_::kTipoArt20.toInt());
    if (DM && DM->CadCli && DM->CadCli->DB() >= 0)
        cdsDoc.Params().ParamByName(QStringLiteral("DB")).setAsInteger(DM->CadCli->DB());
    cdsDoc.Open();
}

void TdmCadEntidade::CriarDocumentoArt20()
{
    reabreDoc();
    if (!cdsDoc.IsEmpty())
        return;
    const int db = DM && DM->CadCli ? DM->CadCli->DB() : -1;
    Conexao()->ExecSQL(
        QStringLiteral("INSERT INTO DOCUMENTOS_RTF (ID_DOC, PK_DOCUMENTOS_RTF, DB, NUMERO, TIPO, CHAVE, RTF) "
                       "VALUES (-1, -1, :DB, 8, 888, 'ART_20', :RTF)"),
        {Variant(qint64(db)),
         Variant(QStringLiteral("Tribunal de Contas do Estado - exercício 2025 - Registro para PDF do REGLIC - Art. 20 "
                                "da Lei nº 14.133/2021"))});
    reabreDoc();
}

void TdmCadEntidade::AbrirDocumento()
{
    try {
        cdsDOCUMENTOS_RTF.Close();
        const Variant id = cdsDoc.Active() && !cdsDoc.IsEmpty()
                               ? cdsDoc.FieldByName(QStringLiteral("ID_DOC")).Value()
                               : Variant(qint64(-1));
        cdsDOCUMENTOS_RTF.Params().ParamByName(QStringLiteral("ID_DOC")).setValue(id);
        cdsDOCUMENTOS_RTF.Open();
    } catch (const std::exception& e) {
        MsgErro = TextoDe(e);
        throw;
    }
}

void TdmCadEntidade::AtualizarDocumentos()
{
    try {
        cdsDoc.DisableControls();
        DM->ShowCarregando(true, TdmCadEntidade_::kAguarde);
        Variant id;
        if (cdsDOCUMENTOS_RTF.Active() && !cdsDOCUMENTOS_RTF.IsEmpty())
            id = cdsDOCUMENTOS_RTF.FieldByName(QStringLiteral("ID_DOC")).Value();
        reabreDoc();
        if (!id.isNull() && !cdsDoc.IsEmpty())
            cdsDoc.Locate(QStringLiteral("ID_DOC"), id);
        cdsDoc.EnableControls();
        DM->ShowCarregando(false, QString());
    } catch (const std::exception& e) {
        cdsDoc.EnableControls();
        DM->ShowCarregando(false, QString());
        MsgErro = TextoDe(e);
        throw;
    }
}

bool TdmCadEntidade::IncluirDocumento(const QString& vArquivo, bool vCompactar)
{
    using namespace TdmCadEntidade_;
    LimparMsgs();
    DM->ShowCarregando(true, kAguarde);
    if (!QFileInfo(vArquivo.trimmed()).isFile()) {
        DM->ShowCarregando(false, QString());
        MsgErro = QStringLiteral("Arquivo Não Encontrado no Caminho Especificado!");
        ComponenteFocus = QStringLiteral("edArqDigital");
        return false;
    }
    const QString arquivo = vArquivo.trimmed();

    QByteArray conteudo;
    try {
        CriarDocumentoArt20();
        AbrirDocumento();
        if (cdsDOCUMENTOS_RTF.IsEmpty())
            throw Exception(QStringLiteral("Operação Cancelada!"));
        cdsDOCUMENTOS_RTF.Edit();
        const QString extensao = QFileInfo(arquivo).suffix().toUpper().trimmed();
        cdsDOCUMENTOS_RTF.FieldByName(QStringLiteral("TPARQDIGITAL")).setAsString(extensao);
        cdsDOCUMENTOS_RTF.FieldByName(QStringLiteral("DOCUMENTO_URI")).setAsString(vArquivo);

        conteudo = le(arquivo);
        if (vCompactar && extensao == QLatin1String("PDF") && Compressor) {
            // The compressed copy goes to this module's own folder, never
            // beside the chosen file.
            const QString compactado = m_pasta.filePath(QStringLiteral("PDFCompactado.PDF"));
            try {
                DM->ShowCarregando(true, QStringLiteral("Compactando PDF aguarde..."));
                if (Compressor(arquivo, compactado, 80)) {
                    const QByteArray menor = le(compactado);
                    if (!menor.isEmpty() && menor.size() < conteudo.size())
                        conteudo = menor;
                }
            } catch (const std::exception&) {
                // A failed compression stores the file as it is.
            }
            DM->ShowCarregando(true, kAguarde);
            QFile::remove(compactado);
        }
    } catch (const std::exception& e) {
        DM->ShowCarregando(false, QString());
        MsgErro = TextoDe(e);
        return false;
    }

    // The file, its type and its path are stored together or not at all.
    TFDConnection* c = Conexao();
    try {
        if (!c->InTransaction())
            c->StartTransaction();
        posta(cdsDOCUMENTOS_RTF);
        Erros = cdsDOCUMENTOS_RTF.ChangeCount() > 0 ? cdsDOCUMENTOS_RTF.ApplyUpdates(-1) : 0;
        if (Erros != 0) {
            desfaz(c);
            DM->ShowCarregando(false, QString());
            MsgErro = QStringLiteral("Operação Cancelada!");
            return false;
        }
        c->ExecSQL(QStringLiteral("UPDATE DOCUMENTOS_RTF SET ARQDIGITAL = :ARQDIGITAL WHERE ID_DOC = :ID_DOC"),
                   {Variant(conteudo), cdsDOCUMENTOS_RTF.FieldByName(QStringLiteral("ID_DOC")).Value()});
        c->Commit();
    } catch (const std::exception& e) {
        desfaz(c);
        DM->ShowCarregando(false, QString());
        MsgErro = TextoDe(e);
        return false;
    }
    DM->ShowCarregando(false, QString());
    MsgSucesso = QStringLiteral("Operação Concluída com Sucesso!");
    AtualizarDocumentos();
    cdsDOCUMENTOS_RTF.Close();
    return true;
}

QString TdmCadEntidade::PastaPrivada() const
{
    return m_pasta.path();
}

QString TdmCadEntidade::NomeArquivoVisualizacao(const QString& tipoArquivo)
{
    // The type comes from the database: it must not reach another folder
    // nor make the name something else than a plain extension.
    QString limpo;
    for (const QChar ch : tipoArquivo.trimmed())
        if (ch.unicode() < 128 && ch.isLetterOrNumber())
            limpo += ch;
    limpo = limpo.left(10);
    QString nome = QStringLiteral("GAVRO_SICOM_ARQDIGITAL_TEMP");
    if (!limpo.isEmpty())
        nome += QLatin1Char('.') + limpo;
    return nome;
}

void TdmCadEntidade::VisualizarDocumento(const QString& vCaminho, QString& caminho)
{
    using namespace TdmCadEntidade_;
    caminho.clear();
    LimparMsgs();
    try {
        CriarDocumentoArt20();
        AbrirDocumento();
        const TField* arq =
            cdsDOCUMENTOS_RTF.IsEmpty() ? nullptr : cdsDOCUMENTOS_RTF.FindField(QStringLiteral("ARQDIGITAL"));
        const QByteArray bytes = arq ? arq->AsBytes() : QByteArray();
        if (bytes.isEmpty()) {
            MsgErro = QStringLiteral("Nenhum arquivo encontrado para ser visualizado!");
        } else {
            DM->ShowCarregando(true, kAguarde);
            QString pasta = vCaminho;
            if (!pasta.endsWith(QLatin1Char('/')))
                pasta += QLatin1Char('/');
            const QString destino =
                pasta + NomeArquivoVisualizacao(cdsDOCUMENTOS_RTF.FieldByName(QStringLiteral("TPARQDIGITAL")).AsString());
            QFile::remove(destino);
            QFile f(destino);
            bool gravou = false;
            if (f.open(QIODevice::WriteOnly)) {
                gravou = f.write(bytes) == bytes.size();
                f.close();
            }
            DM->ShowCarregando(false, QString());
            if (gravou && QFileInfo::exists(destino))
                caminho = destino;
            else
                MsgErro = QStringLiteral("Não foi possível abrir o arquivo!");
        }
        cdsDOCUMENTOS_RTF.Close();
    } catch (const std::exception& e) {
        DM->ShowCarregando(false, QString());
        MsgErro = TextoDe(e);
        caminho.clear();
    }
}
