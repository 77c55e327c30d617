/*
 * Takes an access key apart by digit position and decides whether it is valid. The public routines
 * strip the key to its digits first, so they accept raw or already stripped text and can call one
 * another freely. Valida_Chave_Acesso checks length, check digit, state and month before it picks
 * the issuer's document, whose place and kind depend on model, series and emission type.
 */
#include "core/ChaveAcesso.h"

#include "controls/TEvCheckCNPJ.h"
#include "controls/TEvCheckCPF.h"

#include <algorithm>

namespace ChaveAcesso_ {

QString Digitos(const QString& s)
{
    // Only ASCII 0 to 9 count; digits of other scripts are dropped, which keeps the subtraction of
    // '0' in the check digit correct.
    QString out;
    out.reserve(s.size());
    for (QChar c : s)
        if (c >= u'0' && c <= u'9')
            out += c;
    return out;
}

// The number at positions inicio..inicio+tamanho-1 (from 1); -1 when the
// digits do not reach that far.
int Numero(const QString& digitos, int inicio, int tamanho)
{
    // Positions count from 1 and mid from 0: Numero(d, 21, 2) needs 22 digits and reads mid(20,
    // 2). The longest field read is nine digits, which fits an int.
    if (digitos.size() < inicio - 1 + tamanho)
        return -1;
    return digitos.mid(inicio - 1, tamanho).toInt();
}

constexpr int ModeloCupom = 59;

} // namespace ChaveAcesso_

int DV_Chave_Acesso(const QString& Chave)
{
    const QString d = ChaveAcesso_::Digitos(Chave);
    if (d.size() < 43)
        return -1;
    // 4, 3, 2, then 9 down to 2 over and over: 2 to 9 from the right.
    int soma = 0;
    // Starting at 4 makes the last weight 2: three digits take 4, 3, 2 and the other 40 take five
    // full runs of 9 to 2.
    int peso = 4;
    for (int i = 0; i < 43; ++i) {
        soma += (d.at(i).unicode() - u'0') * peso;
        peso = peso == 2 ? 9 : peso - 1;
    }
    const int r = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so they become 0. A
    // sum of 25 leaves 3 and gives 8.
    return r < 2 ? 0 : 11 - r;
}

bool Valida_Codigo_UF(const QString& Chave)
{
    static constexpr int codigos[] = {11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                                      31, 32, 33, 35, 41, 42, 43, 50, 51, 52, 53, 90, 91};
    // A key without two digits yields -1, which is not in the list, so it is refused.
    const int uf = ChaveAcesso_::Numero(ChaveAcesso_::Digitos(Chave), 1, 2);
    return std::find(std::begin(codigos), std::end(codigos), uf) != std::end(codigos);
}

bool Valida_AnoMes(const QString& Chave)
{
    const QString d = ChaveAcesso_::Digitos(Chave);
    if (d.size() < 6)
        return false;
    const int mes = ChaveAcesso_::Numero(d, 5, 2);
    return mes >= 1 && mes <= 12;
}

int Chave_Modelo(const QString& Chave)
{
    return ChaveAcesso_::Numero(ChaveAcesso_::Digitos(Chave), 21, 2);
}

int Chave_Serie(const QString& Chave)
{
    const QString d = ChaveAcesso_::Digitos(Chave);
    return ChaveAcesso_::Numero(d, 23, ChaveAcesso_::Numero(d, 21, 2) == ChaveAcesso_::ModeloCupom ? 9 : 3);
}

int Chave_Tipo_Emissao(const QString& Chave)
{
    const QString d = ChaveAcesso_::Digitos(Chave);
    if (ChaveAcesso_::Numero(d, 21, 2) == ChaveAcesso_::ModeloCupom)
        return 0;
    return ChaveAcesso_::Numero(d, 35, 1);
}

QString Chave_Documento_Emitente(const QString& Chave)
{
    const QString d = ChaveAcesso_::Digitos(Chave);
    const int modelo = Chave_Modelo(d);
    const int serie = Chave_Serie(d);
    const int tipo = Chave_Tipo_Emissao(d);
    bool cpf = false;
    switch (modelo) {
    case 55:
    case 65:
        // For emission type 3 the digit at position 30 tells CPF from CNPJ; for the other types
        // the series range does.
        cpf = tipo == 3 ? ChaveAcesso_::Numero(d, 30, 1) == 2 : (serie >= 910 && serie <= 969);
        break;
    case 57:
        cpf = tipo == 3;
        break;
    case 58:
        cpf = serie >= 920 && serie <= 969;
        break;
    default:
        break;
    }
    // Both documents end at digit 20. The CPF fills the right end of the 14-digit field, so its
    // first three digits are skipped.
    return cpf ? d.mid(9, 11) : d.mid(6, 14);
}

bool Valida_Chave_Acesso(const QString& Chave)
{
    try {
        const QString d = ChaveAcesso_::Digitos(Chave);
        if (d.size() != 44)
            return false;
        // The length test above has to come first: it keeps at(43) in range and rules out the -1
        // of a short key.
        if (DV_Chave_Acesso(d) != d.at(43).unicode() - u'0')
            return false;
        if (!Valida_Codigo_UF(d) || !Valida_AnoMes(d))
            return false;
        const QString documento = Chave_Documento_Emitente(d);
        // With 44 digits the document has either 11 or 14, so its length alone tells which check
        // applies.
        return documento.size() == 11 ? TEvCheckCPF::IsValid(documento) : TEvCheckCNPJ::IsValid(documento);
    } catch (...) {
        return false;
    }
}
