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

// Annexes VI and VII print alike in every year of these layouts.
using Q = TQuadroRelatorioAnexo;

TDefinicaoRelatorioAnexo anexoVI()
{
    auto d = cabecalho("VI", "ANEXO VI", "Demonstrativo da Aplicação do Resíduo", "(art. 25 da LC 141/2012)");
    Q q1 = quadro("I", "ppSubAnxVI_QdI", "", legendas({"Função/ Subfunção/ Programa", "Valor Pago"}),
                  colunas({"VALOR_PAGO"}), TGradeAnexo::A(), 9);
    q1.regras = {R({0}, Al::Right, Al::Right, true, Sb::I), R({1}, Al::Left, Al::Right, true, Sb::A),
                 R({2}, Al::Left, Al::Right, false, Sb::C)};
    q1.senao = senao();
    d.quadros = {q1};
    return d;
}

TDefinicaoRelatorioAnexo anexoVII()
{
    auto d = cabecalho("VII", "ANEXO VII", "Demonstrativo da Despesa com Pessoal por Poder", "");
    const auto poderes = colunas({"VL_EXECUTIVO", "VL_LEGISLATIVO", "VL_MUNICIPIO"});
    Q q1 = quadro("I", "ppSubAnxVII_QdI", "",
                  legendas({"Despesa Total com Pessoal no Ano", "Executivo", "Legislativo", "Município"}), poderes,
                  TGradeAnexo::C(), 8);
    q1.regras = {R({0}, Al::Right, Al::Right, true, Sb::I), R({1}, Al::Left, Al::Right, true, Sb::A)};
    q1.senao = senao();
    Q q2 = quadro("II", "ppSubAnxVII_QdII", "",
                  legendas({"Exclusões da Despesa Total com Pessoal", "Executivo", "Legislativo", "Município"}),
                  poderes, TGradeAnexo::C(), 8);
    q2.regras = {R({0}, Al::Right, Al::Right, true, Sb::I)};
    q2.senao = senao();
    Q q3 = quadro("III", "ppSubAnxVII_QdIII", "", {}, colunas({"VALOR"}), TGradeAnexo::A(), 9);
    q3.regras = {R({0}, Al::Left, Al::Right, true, Sb::I), R({1}, Al::Left, Al::Right, false, Sb::A),
                 R({2}, Al::Left, Al::Right, false, Sb::C)};
    q3.senao = senao();
    Q q4 = quadro("IV", "ppSubAnxVII_QdIV", "",
                  legendas({"Cálculo do Percentual Aplicado da Despesa com Pessoal por Poder", "Executivo (54%)",
                            "Legislativo (6%)", "Município (60%)"}),
                  poderes, TGradeAnexo::C(), 8);
    // By line: line 3 holds the percentages, printed with their sign.
    q4.campoGrupo = QStringLiteral("LINHA");
    TRegraLinhaAnexo percentuais = R({3}, Al::Left, Al::Right, true, Sb::W);
    percentuais.formato = QStringLiteral("#,0.00%;-#,0.00%");
    q4.regras = {percentuais};
    q4.senao = senao(true);
    q4.senao.formato = QString::fromLatin1(kMoeda);
    d.quadros = {q1, q2, q3, q4};
    return d;
}

TReport* relatorioUnico(TRelatoriosFeitos& feitos, const QString& anexo, const TContextoRelatorioAnexo& contexto,
                        const std::function<TDefinicaoRelatorioAnexo(size_t)>& define)
{
    auto it = feitos.find(anexo);
    if (it != feitos.end())
        return &it->second->relatorio();
    const char* const codigos[] = {"II", "III", "IV", "V", "VI", "VII", "VIII"};
    for (size_t i = 0; i < std::size(codigos); ++i) {
        if (anexo != QLatin1String(codigos[i]))
            continue;
        auto r = std::make_unique<TRelatorioAnexo>(define(i), contexto);
        TReport* p = &r->relatorio();
        feitos.emplace(anexo, std::move(r));
        return p;
    }
    return nullptr;
}

} // namespace MontaRelatorios
