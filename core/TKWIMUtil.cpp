/*
 * Small text, date, hash and export routines that share no state, so they can be called in any
 * order. A date that does not parse gives a null value, while a file that cannot be read or
 * written raises Exception. The CSV export is the one longer path: a field filter picks the
 * columns for the heading and for the rows, the rows are joined into one text in memory, and the
 * file routine then writes that text.
 */
#include "core/TKWIMUtil.h"

#include "platform/base/Exception.h"
#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/text/Regional.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>

// Blank parts drop out along with their punctuation: unit "uA", method "Grava" and error "falhou"
// give "[uA] Grava: falhou"; without the error it is "[uA] Grava", with no colon left over.
QString TKWIMUtil::FormatarUnitMetodoErro(const QString& AUnitName, const QString& AMetodo, const QString& AErro)
{
    const bool temErro = !AErro.trimmed().isEmpty();
    QString out;
    if (!AUnitName.trimmed().isEmpty())
        out += QLatin1Char('[') + AUnitName + QStringLiteral("] ");
    if (!AMetodo.trimmed().isEmpty()) {
        out += AMetodo;
        if (temErro)
            out += QStringLiteral(": ");
    }
    if (temErro)
        out += AErro;
    return out;
}

// "00120" gives "120"; a text of zeros only, such as "000", gives an empty text, not "0".
QString TKWIMUtil::RemoverZerosEsquerda(const QString& ANumeroStr)
{
    qsizetype i = 0;
    while (i < ANumeroStr.size() && ANumeroStr.at(i) == u'0')
        ++i;
    return ANumeroStr.mid(i);
}

QString TKWIMUtil::GerarGUID(bool ARemoverChaves)
{
    const QString guid = QUuid::createUuid().toString(ARemoverChaves ? QUuid::WithoutBraces : QUuid::WithBraces);
    return guid.toUpper();
}

QString TKWIMUtil::NormalizarNomeArquivo(const QString& ANomeArquivo)
{
    // The blank is in this list too, so "a b:c.txt" becomes "a_b_c.txt" and the trim below only
    // meets the other control characters.
    static const QString proibidos = QStringLiteral("\t\n\r \"*+/:<>?\\|");
    QString out = ANomeArquivo;
    for (QChar& c : out)
        if (proibidos.contains(c))
            c = u'_';
    // Trimmed of control characters, as the suite's other modules trim.
    qsizetype inicio = 0, fim = out.size();
    while (inicio < fim && out.at(inicio).unicode() <= 32)
        ++inicio;
    while (fim > inicio && out.at(fim - 1).unicode() <= 32)
        --fim;
    return out.mid(inicio, fim - inicio);
}

QString TKWIMUtil::AnalisarCodigoRetornoShellExecute(quint32 ACodigoRetorno)
{
    if (ACodigoRetorno > 32)
        return QString();
    QString texto;
    switch (ACodigoRetorno) {
    case 0: texto = QStringLiteral("Sistema operacional com falta de memória ou recursos"); break;
    case 2: texto = QStringLiteral("Arquivo especificado não foi encontrado"); break;
    case 3: texto = QStringLiteral("Caminho do arquivo/diretório especificado não foi encontrado"); break;
    case 5: texto = QStringLiteral("Windows 95: sistema operacional negou acesso ao arquivo especificado"); break;
    case 8: texto = QStringLiteral("Windows 95: não há memória suficiente para completar operação"); break;
    case 10: texto = QStringLiteral("Versão incorreta do sistema operacional Windows"); break;
    case 11: texto = QStringLiteral("O arquivo .EXE é inválido (não-Win32 .EXE ou .EXE corrompido)"); break;
    case 12: texto = QStringLiteral("Aplicação foi desenvolvida para um sistema operacional diferente"); break;
    case 13: texto = QStringLiteral("Aplicação foi desenvolvida para MS-DOS 4.0"); break;
    case 15: texto = QStringLiteral("Tentativa de carregar um programa \"real-mode\""); break;
    case 16:
        texto = QStringLiteral("Tentativa de carregar uma segunda instância da aplicação com segmentos de dados \"non-readonly\"");
        break;
    case 19: texto = QStringLiteral("Tentativa de carregar um arquivo de aplicativo compactado"); break;
    case 20: texto = QStringLiteral("Falha em alguma DLL requerida"); break;
    case 26: texto = QStringLiteral("Uma violação de compartilhamento ocorreu"); break;
    case 27: texto = QStringLiteral("A associação do nome do arquivo está incompleta ou inválida"); break;
    case 28: texto = QStringLiteral("The DDE transaction could not be completed because the request timed out"); break;
    case 29: texto = QStringLiteral("The DDE transaction failed"); break;
    case 30:
        texto = QStringLiteral("The DDE transaction could not be completed because other DDE transactions were being processed");
        break;
    case 31: texto = QStringLiteral("Nenhuma aplicação associada à extensão no nome do arquivo fornecido"); break;
    case 32: texto = QStringLiteral("Windows 95: DLL especificada não encontrada"); break;
    default: texto = QStringLiteral("não documentado"); break;
    }
    return QStringLiteral("Código do erro (%1): %2").arg(ACodigoRetorno).arg(texto);
}

QDateTime TKWIMUtil::StrToDateTimeFmt(const QString& ADataStr, const QString& AFormato)
{
    // Equal lengths are required because the format serves only as a map of positions; its
    // separators are not compared with those in the text.
    if (ADataStr.size() != AFormato.size())
        return QDateTime();
    const QString formato = AFormato.toUpper();
    const qsizetype pd = formato.indexOf(u'D');
    const qsizetype pm = formato.indexOf(u'M');
    const qsizetype py = formato.indexOf(u'Y');
    if (pd < 0 || pm < 0 || py < 0)
        return QDateTime();

    // Only plain digits count as a number here: no sign, no blank.
    auto numero = [&](qsizetype pos, qsizetype tamanho) -> int {
        const QString parte = ADataStr.mid(pos, tamanho);
        if (parte.size() != tamanho)
            return -1;
        for (QChar c : parte)
            if (c < u'0' || c > u'9')
                return -1;
        return parte.toInt();
    };
    const int dia = numero(pd, 2);
    const int mes = numero(pm, 2);
    int ano;
    // Six characters mean a two-digit year, with 51 as the turning point: "DDMMYY" reads "010250"
    // as 2050 and "010251" as 1951. Other lengths need four year digits, so "01/02/24" with
    // "DD/MM/YY" gives a null date.
    if (ADataStr.size() == 6) {
        ano = numero(py, 2);
        if (ano >= 0)
            ano += ano < 51 ? 2000 : 1900;
    } else {
        ano = numero(py, 4);
    }
    if (dia < 0 || mes < 0 || ano < 0)
        return QDateTime();
    // QDate turns down days that do not exist, such as 31 February, which the digit checks let
    // through.
    const QDate data(ano, mes, dia);
    if (!data.isValid())
        return QDateTime();
    return Regional::makeDateTime(data);
}

QByteArray TKWIMUtil::MemoryStreamToString(const QBuffer& MS)
{
    return MS.data();
}

QString TKWIMUtil::MD5(const QString& AFileName)
{
    QFile arquivo(AFileName);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(AFileName, arquivo.errorString()));
    return MD5(arquivo);
}

// The stream is left at its end, so hashing it again needs a seek back first.
QString TKWIMUtil::MD5(QIODevice& AStream)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(&AStream);
    return QString::fromLatin1(hash.result().toHex().toUpper());
}

namespace TKWIMUtil_ {

// Judged by the current record's value as well as by the field name, so the answer depends on
// where the dataset stands.
bool CampoDeImagem(const TField& campo)
{
    return campo.AsString().startsWith(QStringLiteral("<img "))
        || campo.FieldName().toLower() == QStringLiteral("iconx");
}

// The fields of the current record that the export takes, with their headings.
bool CampoEscolhido(const TField& campo, const QMap<QString, QString>* dicionario, QString* titulo)
{
    if (CampoDeImagem(campo))
        return false;
    // With a dictionary the field's own visibility is not asked: a hidden field listed there is
    // exported, a visible one missing there is not. Names are looked up in upper case, so a
    // lower-case key would not match.
    if (dicionario) {
        auto it = dicionario->constFind(campo.FieldName().toUpper());
        if (it == dicionario->constEnd())
            return false;
        if (titulo)
            *titulo = it.value();
        return true;
    }
    if (!campo.Visible())
        return false;
    if (titulo)
        *titulo = campo.FieldName();
    return true;
}

} // namespace TKWIMUtil_

QString TKWIMUtil::DataSetToCSV(TDataSet& ADataSet, const QMap<QString, QString>* ADicFieldNamesCaptionRef)
{
    if (ADataSet.IsEmpty())
        return QString();
    const QString fimLinha = QStringLiteral("\r\n");
    const TFields& campos = ADataSet.Fields();

    QString out;
    QString titulo;
    // Each title is followed by a semicolon, the last one too, and the rows are built the same
    // way: fields A and B give "A;B;".
    for (int i = 0; i < campos.Count(); ++i)
        if (TKWIMUtil_::CampoEscolhido(campos[i], ADicFieldNamesCaptionRef, &titulo))
            out += titulo.toUpper() + QLatin1Char(';');
    out += fimLinha;

    // Walks the caller's dataset itself and leaves it past the last record; the position is not
    // restored.
    for (ADataSet.First(); !ADataSet.Eof(); ADataSet.Next()) {
        for (int i = 0; i < campos.Count(); ++i) {
            if (!TKWIMUtil_::CampoEscolhido(campos[i], ADicFieldNamesCaptionRef, nullptr))
                continue;
            QString valor = campos[i].AsString();
            // A CRLF inside a value would start a new row and a semicolon a new column, so "a;b"
            // is written as "ab".
            valor.replace(fimLinha, QStringLiteral(" "));
            valor.remove(QLatin1Char(';'));
            out += valor + QLatin1Char(';');
        }
        out += fimLinha;
    }
    return out;
}

void TKWIMUtil::ExportarDataSetToCSV(TDataSet& ADataSet, const QString& ACaminhoArquivo,
                                     const QMap<QString, QString>* ADicFieldNamesCaptionRef)
{
    // Returns before touching the disk, so a file already at that path stays as it was.
    if (ADataSet.IsEmpty())
        return;
    const QString texto = DataSetToCSV(ADataSet, ADicFieldNamesCaptionRef);
    const QString pasta = QFileInfo(ACaminhoArquivo).absolutePath();
    QDir().mkpath(pasta);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves an existing file whole.
    QSaveFile arquivo(ACaminhoArquivo);
    const QByteArray bom("\xEF\xBB\xBF");
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bom) != bom.size()
        || arquivo.write(texto.toUtf8()) < 0 || !arquivo.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(ACaminhoArquivo, arquivo.errorString()));
}
