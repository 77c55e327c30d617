// The documents of the procurement processes that the court asks for beside
// the package: found among the suite's stored documents, saved into the run's
// documents folder under names made of court identifiers, and counted so that
// the window zips them.
#include "generators/2026/TdmGERA2026.h"

#include "platform/base/Exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Documentos_ {

// The database's texts become one plain file name: no separator, no drive,
// no control character, so the document cannot land outside the folder.
QString Nome_Seguro(const QString& nome)
{
    QString r;
    r.reserve(nome.size());
    for (const QChar c : nome) {
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c == u'*' || c == u'?' || c == u'"'
            || c == u'<' || c == u'>' || c == u'|')
            r += u'_';
        else
            r += c;
    }
    if (r.isEmpty() || r == QLatin1String(".") || r == QLatin1String(".."))
        r = QStringLiteral("_");
    return r;
}

} // namespace Documentos_

QString TdmGERA2026::Prefixo_Documento(const QString& orgao, const QString& unidade,
                                       const QString& unidadeConsorcio) const
{
    if (!Consorcio())
        return codMunicipio + QLatin1Char('_') + orgao + QLatin1Char('_') + unidade;
    bool numero = false;
    const int codigo = CodigoSicom.trimmed().toInt(&numero);
    const QString entidade = numero ? QStringLiteral("%1").arg(codigo, 3, 10, QLatin1Char('0')) : CodigoSicom.trimmed();
    return codMunicipio + QLatin1Char('_') + entidade + QLatin1Char('_')
           + (unidade.isEmpty() ? unidadeConsorcio : unidade);
}

bool TdmGERA2026::Salvar_Documento(const QString& nome, const QString& extensao, const QByteArray& conteudo)
{
    if (conteudo.isNull())
        return false;
    // A log-only run leaves no trace outside its log.
    if (Apenas_Log)
        return true;
    const QString arquivo = Documentos_::Nome_Seguro(nome + QLatin1Char('.') + extensao.trimmed());
    const QString caminho = QDir(PathDOCS).filePath(arquivo);
    if (QFileInfo(caminho).absolutePath() != QFileInfo(PathDOCS + QStringLiteral("x")).absolutePath())
        throw Exception(QStringLiteral("Nome de documento inválido: ") + arquivo);
    if (QFile::exists(caminho) && !QFile::remove(caminho))
        throw Exception(QStringLiteral("Não foi possível apagar o arquivo ") + caminho);
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size() || !f.flush())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + caminho + QStringLiteral(": ")
                        + f.errorString());
    f.close();
    Registrar_Documento(caminho);
    return true;
}

bool TdmGERA2026::Abrir_Documento_Processo(const QString& numlic, int kind, const QDate& data)
{
    return Abrir_Documento_Processo(QAnexos, numlic, kind, data);
}

bool TdmGERA2026::Abrir_Documento_Processo(TClientDataSet& cds, const QString& numlic, int kind,
                                           const QDate& data)
{
    cds.Close();
    cds.setCommandText(
        QStringLiteral("SELECT A.NUMLIC, A.ARQDIGITAL, A.TPARQDIGITAL, B.CODIGO_TCE, A.DATADOC "
                       "FROM DOCUMENTOS_RTF A JOIN MODELO_RTF B ON B.CODIGO = A.TIPO "
                       "WHERE COALESCE(NULLIF(TRIM(B.CONTROLE), ''), 'LICITACAO') = 'LICITACAO' "
                       "AND A.ARQDIGITAL IS NOT NULL AND A.NUMLIC = :NUMLIC AND B.CODIGO_TCE = :KIND ")
        + (data.isValid() ? QStringLiteral("AND A.DATADOC = :DATADOC ") : QString())
        + SQL_Da_Base(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.PK_DOCUMENTOS_RTF"));
    cds.Params().ParamByName(QStringLiteral("NUMLIC")).setValue(Variant(numlic.trimmed().toLongLong()));
    cds.Params().ParamByName(QStringLiteral("KIND")).setValue(Variant(qint64(kind)));
    if (data.isValid())
        cds.Params().ParamByName(QStringLiteral("DATADOC")).setValue(Variant(data));
    cds.Open();
    cds.First();
    return !cds.IsEmpty();
}
