#include "annexes/engine/MontaLeiautes.h"

namespace MontaLeiautes {

using Tipo = TColunaQuadro::Tipo;

TColunaQuadro inteiro(const char* nome)
{
    return {QString::fromLatin1(nome), Tipo::Inteiro, 0, false};
}
TColunaQuadro texto(const char* nome, int tamanho)
{
    return {QString::fromLatin1(nome), Tipo::Texto, tamanho, false};
}
TColunaQuadro define(const char* nome)
{
    return {QString::fromLatin1(nome), Tipo::Dinheiro, 0, false};
}
TColunaQuadro soma(const char* nome)
{
    return {QString::fromLatin1(nome), Tipo::Dinheiro, 0, true};
}

TLeiauteQuadro porLinha(const char* anexo, const char* quadro, int tamanho, std::vector<TColunaQuadro> valores)
{
    const QString linha = QStringLiteral("LINHA");
    std::vector<TColunaQuadro> c = {inteiro("LINHA"), inteiro("GRUPO"), texto("DESCRICAO", tamanho)};
    c.insert(c.end(), valores.begin(), valores.end());
    c.push_back(texto("FILTRO", 200));
    return {QString::fromLatin1(anexo), QString::fromLatin1(quadro), std::move(c), linha, linha};
}

TLeiauteQuadro porPrograma(const char* anexo, const char* quadro, std::vector<TColunaQuadro> valores, bool ordenacao)
{
    const QString chave = QStringLiteral("ORDEM;FUNCAO;SUBFUNCAO;GRUPO;PROGRAMA");
    std::vector<TColunaQuadro> c = {inteiro("ORDEM"), texto("FUNCAO", 2),    texto("SUBFUNCAO", 3),
                                    inteiro("GRUPO"), texto("PROGRAMA", 4), texto("DESCRICAO", 200)};
    c.insert(c.end(), valores.begin(), valores.end());
    c.push_back(texto("FILTRO", 200));
    if (ordenacao)
        c.push_back(inteiro("ORDENACAO"));
    return {QString::fromLatin1(anexo), QString::fromLatin1(quadro), std::move(c), chave, chave};
}

std::vector<TColunaQuadro> pagoERestos()
{
    return {soma("VALOR_PAGO"), soma("RESTOS_NAOPROC"), soma("RESTOS_PROC"), soma("TOTAL")};
}

std::vector<TColunaQuadro> poderes()
{
    return {soma("VL_EXECUTIVO"), soma("VL_LEGISLATIVO"), soma("VL_MUNICIPIO")};
}

TLeiauteQuadro porCategoria()
{
    std::vector<TColunaQuadro> c = {texto("CATEC", 15), inteiro("GRUPO"), texto("DESCRICAO", 200)};
    for (const TColunaQuadro& p : poderes())
        c.push_back(p);
    c.push_back(texto("FILTRO", 200));
    return {QStringLiteral("VII"), QStringLiteral("I"), std::move(c), QStringLiteral("CATEC"), QStringLiteral("CATEC")};
}

TLeiauteQuadro saldosPorFonte()
{
    const QString chave = QStringLiteral("ORDEM;GRUPO;DESCRICAO;FONTE");
    return {QStringLiteral("VIII"),
            QStringLiteral("IX"),
            {inteiro("ORDEM"), inteiro("GRUPO"), texto("DESCRICAO", 230), texto("FONTE", 10), soma("SALDO_INICIAL"),
             soma("SALDO_FINAL"), texto("FILTRO", 200)},
            chave,
            chave};
}

} // namespace MontaLeiautes
