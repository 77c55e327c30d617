#include "annexes/engine/MontaRelatorios.h"

namespace MontaRelatorios {

using Al = TReportAlign;
using Sb = TSombraAnexo;
using Tipo = TColunaAnexo::Tipo;

TRegraLinhaAnexo R(std::vector<int> grupos, std::optional<Al> descricao, Al valores, std::optional<bool> negrito,
                   Sb sombra)
{
    TRegraLinhaAnexo r;
    r.grupos = std::move(grupos);
    r.descricao = descricao;
    r.valores = valores;
    r.negrito = negrito;
    r.sombra = sombra;
    return r;
}

TRegraLinhaAnexo senao(std::optional<bool> negrito)
{
    return R({}, Al::Left, Al::Right, negrito, Sb::W);
}

TRegraLinhaAnexo zeroEmBranco(TRegraLinhaAnexo r)
{
    r.brancoSeZero = true;
    return r;
}

void regras01(TQuadroRelatorioAnexo& q)
{
    q.regras = {R({0}, Al::Left, Al::Right, true, Sb::I), R({1}, Al::Left, Al::Right, true, Sb::A)};
    q.senao = senao();
}

void regrasReceita(TQuadroRelatorioAnexo& q)
{
    q.regras = {zeroEmBranco(R({0}, Al::Center, Al::Center, true, Sb::I)),
                zeroEmBranco(R({1}, Al::Left, Al::Right, true, Sb::A)), R({2}, Al::Left, Al::Right, true, Sb::C),
                R({4}, Al::Right, Al::Right, true, Sb::I)};
    q.senao = senao();
}

void regrasProgramas(TQuadroRelatorioAnexo& q)
{
    q.regras = {R({0}, Al::Center, Al::Center, true, Sb::I), R({1}, Al::Left, Al::Right, true, Sb::A),
                R({2}, Al::Left, Al::Right, true, Sb::C)};
    q.senao = senao();
}

std::vector<TLegendaAnexo> legendas(std::initializer_list<const char*> textos, double tamanho)
{
    std::vector<TLegendaAnexo> out;
    for (const char* t : textos)
        out.push_back({QString::fromUtf8(t), tamanho});
    return out;
}

std::vector<TColunaAnexo> colunas(std::initializer_list<const char*> valores)
{
    std::vector<TColunaAnexo> out{{QStringLiteral("DESCRICAO"), Tipo::Descricao}};
    for (const char* v : valores) {
        QString nome = QString::fromLatin1(v);
        const bool perc = nome.endsWith(QLatin1Char('%'));
        if (perc)
            nome.chop(1);
        out.push_back({nome, perc ? Tipo::Percentual : Tipo::Valor});
    }
    return out;
}

TQuadroRelatorioAnexo quadro(const char* codigo, const char* nome, const char* titulo,
                             std::vector<TLegendaAnexo> leg, std::vector<TColunaAnexo> cols,
                             const TGradeAnexo& grade, double tamanho)
{
    TQuadroRelatorioAnexo q;
    q.quadro = QString::fromLatin1(codigo);
    q.nome = QString::fromLatin1(nome);
    q.titulo = QString::fromUtf8(titulo);
    q.legendas = std::move(leg);
    q.colunas = std::move(cols);
    q.grade = grade;
    q.tamanhoFonte = tamanho;
    return q;
}

TDefinicaoRelatorioAnexo cabecalho(const char* anexo, const char* t1, const char* t2, const char* t3)
{
    TDefinicaoRelatorioAnexo d;
    d.anexo = QString::fromLatin1(anexo);
    d.nome = QStringLiteral("anexo") + d.anexo;
    d.titulo1 = QString::fromUtf8(t1);
    d.titulo2 = QString::fromUtf8(t2);
    d.titulo3 = QString::fromUtf8(t3);
    return d;
}

} // namespace MontaRelatorios
