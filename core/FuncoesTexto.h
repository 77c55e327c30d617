#pragma once
// Text, date, number and file helpers shared by the writers and the windows.
// "Blank" means character 32 unless a routine says otherwise.
#include "platform/base/Variant.h"

#include <QChar>
#include <QString>
#include <array>

// --- Helpers of the field formatter ---------------------------------------

// Accented letters to plain ones and the signs the court files cannot take to
// blanks, character by character; the length never changes (è, ñ and the like
// pass unchanged).
QString Remove_Acentos(const QString& Texto);
// Tabs and line breaks to one blank each (CR LF counts as one), typographic
// quotes and the en dash to their plain forms, bullets removed.
QString Normaliza_Texto(const QString& Texto);
// The characters 0 to 9, in order.
QString Somente_Numeros(const QString& Texto);
QString Extrai_Numeros(const QString& Texto);
bool Eh_Numero(QChar c);
// Empty or blanks only; a tab is content.
bool Texto_Em_Branco(const QString& Texto);
// Trailing blanks removed, never the first character: "   " gives " ".
QString Remove_Brancos_Direita(const QString& Texto);
// Longer than Tamanho: unchanged; else its digits left-padded with "0" to Tamanho.
QString Completa_Zeros(const QString& Texto, int Tamanho);
// N copies of c (empty for N <= 0).
QString Replica(QChar c, int N);
// The last N characters, or the whole text when it is not longer.
QString Copia_Direita(const QString& Texto, int N);

// --- Dates, numbers, versions, files ----------------------------------------

// Last day of the month; a month or year out of range raises EConvertError.
int Ultimo_Dia_Mes(int Mes, int Ano);
// "31", "30", "29" or "28"; empty for a month outside 1 to 12. The texts are
// read as integers (EConvertError when they are not).
QString Dias_Mes(const QString& Mes, const QString& Ano);
bool Ano_Bissexto(int Ano);
// Empty, an empty date mask or the database's empty date (30/12/1899 in its
// usual spellings).
bool Data_Vazia(const QString& Texto);
// Fixed notation with a decimal comma, no thousands separator; halves away
// from zero on the 18-significant-digit expansion of the double.
QString Formata_Valor(double Valor, int Decimais);
double Arredonda(double Valor, int Decimais);
// The program's version "major.minor.release.build"; with a text that is not
// blank, text + " (" + version + ")".
QString Versao_Sistema(const QString& Texto = QString());
// Deletes the ordinary files of the mask's folder whose names match its last
// part ("*" and "?", case ignored as the suite's file system does). A file that
// cannot be deleted raises EInOutError; nothing matching is no error.
void Apaga_Arquivos(const QString& Mascara);
// Lines of a text file (CR LF, LF or CR end a line; a last line without an
// ending counts). A file that cannot be opened raises EInOutError.
int Conta_Linhas(const QString& Arquivo);

// --- Text helpers --------------------------------------------------------------

QString Remove_Ultimo_Caractere(const QString& Texto, QChar Caractere);
QString Troca_Caractere(const QString& Texto, QChar De, QChar Para);
QString Troca_Espacos(const QString& Texto);
// Every occurrence of a one-character text; a longer or empty text removes nothing.
QString Remove_Caractere(const QString& Texto, const QString& Caractere);
QString Remove_Quebra_Linha(const QString& Texto);
QString Remove_Espacos(const QString& Texto);
// The file name of a path without its folder; suite paths use either separator.
QString Nome_Arquivo(const QString& Caminho);
// Punctuation and symbols to blanks, "&" to "E", accented letters to plain ones.
QString Remove_Caracteres_Especiais(const QString& Texto);
// a to z into A to Z; nothing else changes.
QString Maiusculas(const QString& Texto);
// 14 digits 99.999.999/9999-99, 12 digits 99.999.99999-99, 11 digits
// 999.999.999-99; any other count the bare digits.
QString Formata_CNPJ_CPF(const QString& Texto);
Variant Escolhe_Valor(bool Condicao, const Variant& SeVerdadeiro, const Variant& SeFalso);

// The accent table of Remove_Acentos for one UTF-16 unit.
namespace FuncoesTexto {
extern const std::array<char16_t, 256> TabelaAcentos;
inline char16_t SemAcento(char16_t c)
{
    if (c < 256)
        return TabelaAcentos[c];
    return c == u'€' ? u' ' : c;
}
} // namespace FuncoesTexto
