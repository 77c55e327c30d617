// The stored documents exported beside a package.
#include "generators/common/modulo/TModuloDocumentos.h"

#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "generators/common/motor/TLeituraConsistente.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TModuloDocumentos::TModuloDocumentos(const TPerfilAno& perfil) : TModuloEdital(perfil)
{
    // The methods below share QAnexos: each opening replaces the rows of the one before, so a
    // document must be saved before the next is looked for.
    registra_aux(anexos, QStringLiteral("QAnexos"));
}

void TModuloDocumentos::GeraEDITAL_REGLIC_Documentos(const QString& Chave)
{
    // Each norm is exported once per file.
    if (m_ultimaNormaArt20 && *m_ultimaNormaArt20 == Chave)
        return;
    // Only the last key is kept, so the rows of one norm must come together: A, A, B searches
    // twice, A, B, A three times. It is set before the search, so a missing regulation is also
    // logged once for a run of equal keys.
    m_ultimaNormaArt20 = Chave;
    // The client base's first stored regulation with contents, whatever its
    // process: the regulation is the entity's, not a process's. One of zero
    // bytes has none: it would save nothing and log nothing.
    QAnexos.Close();
    QAnexos.setCommandText(QStringLiteral("SELECT FIRST 1 A.ARQDIGITAL, A.TPARQDIGITAL FROM DOCUMENTOS_RTF A "
                                          "WHERE A.TIPO = 888 AND A.ARQDIGITAL IS NOT NULL "
                                          "AND OCTET_LENGTH(A.ARQDIGITAL) > 0 ")
                           + SQL_Da_Base(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.PK_DOCUMENTOS_RTF"));
    QAnexos.Open();
    QAnexos.First();
    // Kept in a variable because the dataset is already closed when the log below is decided.
    const bool achou = !QAnexos.IsEmpty();
    // The body's place of the name holds the entity's court code (three
    // digits for a consortium), the unit's the exercise.
    if (achou)
        Salvar_Documento(QStringLiteral("REGULAMENTACAO_ART20_") + Prefixo_Documento(CodigoSicom, AnoAtu),
                         QAnexos.FieldByName(QStringLiteral("TPARQDIGITAL")).AsString(),
                         QAnexos.FieldByName(QStringLiteral("ARQDIGITAL")).AsBytes());
    QAnexos.Close();
    if (!achou)
        Gravar_Log({QStringLiteral("(DOCUMENTO) REGULAMENTAÇÃO DO ART. 20 "), QStringLiteral("NÃO INFORMADO."),
                    QStringLiteral("INFORMAR EM MÓDULO GERADOR CSV >> CONFIGURAÇÕES >> ENTIDADES"), false});
}

// ---- documents

namespace TModuloDocumentos_ {

// A process's stored documents with content, of the purchasing module's
// models; the kind and the order follow. A zero-byte document has none, as
// a null one: the kind's next with contents is sent, or it is missing, never
// skipped unsaved and unlogged.
const char* const kDocumentosProcesso = "SELECT A.NUMLIC, A.ARQDIGITAL, A.TPARQDIGITAL, B.CODIGO_TCE, A.DATADOC "
                                        "FROM DOCUMENTOS_RTF A JOIN MODELO_RTF B ON B.CODIGO = A.TIPO "
                                        "WHERE COALESCE(NULLIF(TRIM(B.CONTROLE), ''), 'LICITACAO') = 'LICITACAO' "
                                        "AND A.ARQDIGITAL IS NOT NULL AND OCTET_LENGTH(A.ARQDIGITAL) > 0 "
                                        "AND A.NUMLIC = :NUMLIC ";

// The database's texts become one plain file name: no separator, no drive,
// no control character, so the document cannot land outside the folder.
QString Nome_Seguro(const QString& nome)
{
    // Each refused character becomes one underscore, so the length stays: "12/2024" gives
    // "12_2024".
    QString r;
    r.reserve(nome.size());
    for (const QChar c : nome) {
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c == u'*' || c == u'?' || c == u'"'
            || c == u'<' || c == u'>' || c == u'|')
            r += u'_';
        else
            r += c;
    }
    // An empty name or a dot name would point at a folder, not at a file in it.
    if (r.isEmpty() || r == QLatin1String(".") || r == QLatin1String(".."))
        r = QStringLiteral("_");
    return r;
}

} // namespace TModuloDocumentos_

// The middle of a document's name: municipality, body and unit joined by underscores. For a
// consortium `orgao` is not used: the entity's own code takes its place, and `unidadeConsorcio`
// stands in when the unit is empty.
QString TModuloDocumentos::Prefixo_Documento(const QString& orgao, const QString& unidade,
                                       const QString& unidadeConsorcio) const
{
    if (!Consorcio())
        return codMunicipio + QLatin1Char('_') + orgao + QLatin1Char('_') + unidade;
    bool numero = false;
    const int codigo = CodigoSicom.trimmed().toInt(&numero);
    // Padding only widens: "7" gives "007", while "1234" stays whole. A code that is no number
    // goes in as it is, trimmed.
    const QString entidade = numero ? QStringLiteral("%1").arg(codigo, 3, 10, QLatin1Char('0')) : CodigoSicom.trimmed();
    return codMunicipio + QLatin1Char('_') + entidade + QLatin1Char('_')
           + (unidade.isEmpty() ? unidadeConsorcio : unidade);
}

QString TModuloDocumentos::Nome_Documento(const QString& nome, const QString& extensao)
{
    // The cleaning runs over name and extension together, since both can carry texts of the
    // database.
    return TModuloDocumentos_::Nome_Seguro(nome + QLatin1Char('.') + extensao.trimmed());
}

// False means only that there was nothing to save, and the caller then logs the document as
// missing; a name, folder or file that fails raises instead.
bool TModuloDocumentos::Salvar_Documento(const QString& nome, const QString& extensao, const QByteArray& conteudo)
{
    // Tested before Apenas_Log, so a log-only run reports the same missing documents as a full
    // one. Only null counts here: a zero-length array that is not null goes on and is written as
    // an empty file.
    if (conteudo.isNull())
        return false;
    // A log-only run leaves no trace outside its log.
    if (Apenas_Log)
        return true;
    const QString arquivo = Nome_Documento(nome, extensao);
    // Written in the run's own folder, it takes its name with the package;
    // its messages name it where its user finds it.
    const QString pasta = Caminho_Documento(QString());
    const QString caminho = QDir(pasta).filePath(arquivo);
    const QString mostrado = QDir(PathDOCS).filePath(arquivo);
    // Compares the folder the file would land in with the run's folder. The added "x" makes
    // QFileInfo take `pasta`, which ends in a separator, as the parent folder and not as a file's
    // name.
    if (QFileInfo(caminho).absolutePath() != QFileInfo(pasta + QStringLiteral("x")).absolutePath())
        throw Exception(QStringLiteral("Nome de documento inválido: ") + arquivo);
    // An empty text means the folder is ready; any other is the error to raise.
    if (const QString erro = Preparar_Pasta_Documentos(); !erro.isEmpty())
        throw EInOutError(erro);
    // An older document of the same name gives way to this one; when it cannot be deleted, the
    // message says so before anything is written.
    if (QFile::exists(caminho) && !QFile::remove(caminho))
        throw Exception(QStringLiteral("Não foi possível apagar o arquivo ") + mostrado);
    QFile f(caminho);
    // A short write or a failed flush counts as a failure too, as on a full disk, where the open
    // alone would succeed.
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size() || !f.flush())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + mostrado + QStringLiteral(": ")
                        + f.errorString());
    f.close();
    // Registered only once its bytes are written, so a document that raised on the way is not.
    Registrar_Documento(caminho);
    return true;
}

bool TModuloDocumentos::Abrir_Documento_Processo(const QString& numlic, int kind, const QDate& data)
{
    return Abrir_Documento_Processo(QAnexos, numlic, kind, data);
}

// Opens the process's documents of one kind in the order they were stored, so the current row is
// the lowest PK_DOCUMENTOS_RTF. A valid `data` narrows them to that day; without one, documents of
// every date count.
bool TModuloDocumentos::Abrir_Documento_Processo(TClientDataSet& cds, const QString& numlic, int kind,
                                           const QDate& data)
{
    // The process number is bound as an integer; a text that is no number becomes 0.
    TValores valores{{QStringLiteral("NUMLIC"), Variant(numlic.trimmed().toLongLong())},
                     {QStringLiteral("KIND"), Variant(qint64(kind))}};
    // The value is added under the same condition as its :DATADOC in the SQL, so names and values
    // match.
    if (data.isValid())
        valores.emplace_back(QStringLiteral("DATADOC"), Variant(data));
    Abrir_Medida(cds,
                 QLatin1String(TModuloDocumentos_::kDocumentosProcesso)
                     + QStringLiteral("AND B.CODIGO_TCE = :KIND ")
                     + (data.isValid() ? QStringLiteral("AND A.DATADOC = :DATADOC ") : QString())
                     + SQL_Da_Base(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.PK_DOCUMENTOS_RTF"),
                 valores);
    return !cds.IsEmpty();
}

// Opens several kinds at once, for Localizar_Documento to move among them. `kinds` needs at least
// one entry, as the SQL's IN list cannot be empty.
bool TModuloDocumentos::Abrir_Documentos_Processo(const QString& numlic, const std::vector<int>& kinds)
{
    QString lista;
    TValores valores{{QStringLiteral("NUMLIC"), Variant(numlic.trimmed().toLongLong())}};
    // One parameter for each kind: {9, 12} gives ":KIND0, :KIND1", bound to 9 and 12.
    for (size_t i = 0; i < kinds.size(); ++i) {
        const QString nome = QStringLiteral("KIND") + QString::number(i);
        lista += (i == 0 ? QStringLiteral(":") : QStringLiteral(", :")) + nome;
        valores.emplace_back(nome, Variant(qint64(kinds[i])));
    }
    // Ordered by kind first, so the first row of each kind is its oldest stored document.
    Abrir_Medida(QAnexos,
                 QLatin1String(TModuloDocumentos_::kDocumentosProcesso) + QStringLiteral("AND B.CODIGO_TCE IN (")
                     + lista + QStringLiteral(") ") + SQL_Da_Base(QStringLiteral("A"))
                     + QStringLiteral(" ORDER BY B.CODIGO_TCE, A.PK_DOCUMENTOS_RTF"),
                 valores);
    return !QAnexos.IsEmpty();
}

// Tells a document stored with zero bytes from one never stored, which kDocumentosProcesso leaves
// out alike. It reopens and closes QAnexos, so rows opened there before are gone afterwards.
bool TModuloDocumentos::Existe_Documento_Vazio(const QString& numlic, int kind)
{
    Abrir_Medida(QAnexos,
                 QStringLiteral("SELECT FIRST 1 A.NUMLIC FROM DOCUMENTOS_RTF A JOIN MODELO_RTF B ON B.CODIGO = A.TIPO "
                                "WHERE COALESCE(NULLIF(TRIM(B.CONTROLE), ''), 'LICITACAO') = 'LICITACAO' "
                                "AND A.ARQDIGITAL IS NOT NULL AND OCTET_LENGTH(A.ARQDIGITAL) = 0 "
                                "AND A.NUMLIC = :NUMLIC AND B.CODIGO_TCE = :KIND ")
                     + SQL_Da_Base(QStringLiteral("A")),
                 {{QStringLiteral("NUMLIC"), Variant(numlic.trimmed().toLongLong())},
                  {QStringLiteral("KIND"), Variant(qint64(kind))}});
    const bool existe = !QAnexos.IsEmpty();
    QAnexos.Close();
    return existe;
}

bool TModuloDocumentos::Localizar_Documento(int kind)
{
    // A hit leaves QAnexos on that document's row, ready for its fields to be read; a closed
    // dataset gives false without a search.
    return QAnexos.Active() && QAnexos.Locate(QStringLiteral("CODIGO_TCE"), Variant(qint64(kind)));
}

QString TModuloDocumentos::Nome_Documento_Medicao(const QString& prefixo, const QString& codigoSicom, const QString& codObra,
                                            const QString& tipoMedicao, const QString& seqMedicao,
                                            const QString& extensao)
{
    // No underscore follows `prefixo`, so it must bring its own separator. Work codes longer than
    // 20 characters are cut to their first 20.
    return prefixo + codigoSicom + QLatin1Char('_') + codObra.left(20) + QLatin1Char('_') + tipoMedicao
           + QLatin1Char('_') + seqMedicao + QLatin1Char('.') + extensao;
}

// The blob wins over the stream, which serves only when the blob is absent or null. A blob that is
// not null but empty does not fall back on it: the document then counts as having no contents.
bool TModuloDocumentos::Salvar_Documento_Medicao(const QString& nome, const QByteArray* stream, const TField* blob)
{
    QByteArray conteudo;
    if (blob && !blob->IsNull())
        conteudo = blob->AsBytes();
    else if (stream)
        conteudo = *stream;
    // The last dot parts name and extension, so `nome` must carry one, as Nome_Documento_Medicao
    // gives it: "A_1.2.pdf" becomes "A_1.2" and "pdf".
    const qsizetype ponto = nome.lastIndexOf(QLatin1Char('.'));
    // No bytes, no document (a null text is what Salvar_Documento leaves);
    // the older one of the name is deleted all the same.
    if (conteudo.isEmpty()) {
        // Built by the same Nome_Documento that Salvar_Documento uses, so the name deleted is the
        // one an earlier save wrote.
        Remover_Documento(Nome_Documento(nome.left(ponto), nome.mid(ponto + 1)));
        return false;
    }
    return Salvar_Documento(nome.left(ponto), nome.mid(ponto + 1), conteudo);
}

// Exports the process's judgement minutes, kind 9, or logs them as missing, with one entry at
// most. `numlic` finds the document, `processo` goes into the file's name and `processoKwim` into
// the message.
void TModuloDocumentos::GeraEDITAL_JULGLIC_Documentos(const QString& numlic, const QString& orgao,
                                                   const QString& unidade, const QString& exercicio,
                                                   const QString& processo, const QString& processoKwim,
                                                   const QString& unidadeConsorcio, bool vaziaComoNaoSalva)
{
    const QString onde = QStringLiteral("INFORMAR EM MÓDULO COMPRAS >> LICITAÇÕES >> LICITAÇÕES - DOCUMENTOS "
                                        "PERSONALIZADOS >> IMPRIMIR DOCUMENTOS PARA LICITAÇÃO");
    const QString descricao = QStringLiteral("NÃO INFORMADO. PROCESSO: ") + processoKwim;
    if (!Abrir_Documento_Processo(numlic, 9)) {
        // The second query runs only when the caller asks for the distinction. A zero-byte
        // document then takes the caption of a failed save, which differs from that of a missing
        // one by its trailing space.
        const bool naoSalva = vaziaComoNaoSalva && Existe_Documento_Vazio(numlic, 9);
        Gravar_Log({naoSalva ? QStringLiteral("(DOCUMENTO) Ata de Julgamento")
                             : QStringLiteral("(DOCUMENTO) Ata de Julgamento "),
                    descricao, onde, false});
        return;
    }
    // Reads the current row, the first one stored for the kind. False here means null contents;
    // errors in writing pass on to the caller as exceptions.
    if (!Salvar_Documento(QStringLiteral("ATA_JULGAMENTO_") + Prefixo_Documento(orgao, unidade, unidadeConsorcio)
                              + QLatin1Char('_') + exercicio + QLatin1Char('_') + processo,
                          QAnexos.FieldByName(QStringLiteral("TPARQDIGITAL")).AsString(),
                          QAnexos.FieldByName(QStringLiteral("ARQDIGITAL")).AsBytes()))
        Gravar_Log({QStringLiteral("(DOCUMENTO) Ata de Julgamento"), descricao, onde, false});
}
