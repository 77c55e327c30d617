#include "checks/seed/STN_Listas.h"

#include "checks/seed/STN_ListaSemente.h"

namespace FonteSTNListas_ {

using FonteSTNListas::TBloco;
using FonteSTNListas::TGrupo;
using FonteSTNListas::TLimpeza;

const std::vector<TGrupo> grupos2019{{.digito = QStringLiteral("1"), .sufixo = QStringLiteral(" - Recursos do Exercício Corrente")},
                                     {.digito = QStringLiteral("2"), .sufixo = QStringLiteral(" - Recursos de Exercícios Anteriores")}};
const std::vector<TGrupo> grupos2021{{.digito = QStringLiteral("1"), .sufixo = {}},
                                     {.digito = QStringLiteral("2"), .sufixo = {}}};
const std::vector<TGrupo> grupos2022{{.digito = QStringLiteral("1"), .sufixo = QStringLiteral(" (Exerc.Corrente)")},
                                     {.digito = QStringLiteral("2"), .sufixo = QStringLiteral(" (Exerc.Anterior)")},
                                     {.digito = QStringLiteral("9"), .sufixo = QStringLiteral(" (Recursos Condicionados)")}};

// Newest last: an exercise takes the last block that begins at or before it.
const std::vector<TBloco>& blocos()
{
    static const std::vector<TBloco> b{
        {.exercicio = 2019, .arquivo = QStringLiteral("STN/FONTE_STN_2019.jsonl"), .grupos = grupos2019,
         .sonda = QStringLiteral("1.941.0000"), .rodaSeSondaExiste = true, .curtos = true,
         .limpeza = TLimpeza::Codigo1941, .primeiro = {}},
        {.exercicio = 2020, .arquivo = QStringLiteral("STN/FONTE_STN_2020.jsonl"), .grupos = grupos2019,
         .sonda = QStringLiteral("1.214.2100"), .rodaSeSondaExiste = false, .curtos = true,
         .limpeza = TLimpeza::Nenhuma, .primeiro = {}},
        {.exercicio = 2021, .arquivo = QStringLiteral("STN/FONTE_STN_2021.jsonl"), .grupos = grupos2021,
         .sonda = QStringLiteral("1.129.0040"), .rodaSeSondaExiste = false, .curtos = true,
         .limpeza = TLimpeza::Nenhuma, .primeiro = {}},
        {.exercicio = 2022, .arquivo = QStringLiteral("STN/FONTE_STN_2022.jsonl"), .grupos = grupos2022,
         .sonda = QStringLiteral("9.715"), .rodaSeSondaExiste = false, .curtos = false,
         .limpeza = TLimpeza::Nenhuma, .primeiro = QStringLiteral("9.715")},
        {.exercicio = 2023, .arquivo = QStringLiteral("STN/FONTE_STN_2023.jsonl"), .grupos = grupos2022,
         .sonda = QStringLiteral("9.605"), .rodaSeSondaExiste = false, .curtos = false,
         .limpeza = TLimpeza::NaoUsadas2023, .primeiro = {}},
        {.exercicio = 2024, .arquivo = QStringLiteral("STN/FONTE_STN_desde2024.jsonl"), .grupos = grupos2022,
         .sonda = QStringLiteral("9.720"), .rodaSeSondaExiste = false, .curtos = false,
         .limpeza = TLimpeza::NaoUsadas2024, .primeiro = {}},
        {.exercicio = 2025, .arquivo = QStringLiteral("STN/FONTE_STN_desde2024.jsonl"), .grupos = grupos2022,
         .sonda = QStringLiteral("9.762"), .rodaSeSondaExiste = false, .curtos = false,
         .limpeza = TLimpeza::NaoUsadas2024, .primeiro = {}},
        {.exercicio = 2026, .arquivo = QStringLiteral("STN/FONTE_STN_desde2024.jsonl"), .grupos = grupos2022,
         .sonda = QStringLiteral("9.863"), .rodaSeSondaExiste = false, .curtos = false,
         .limpeza = TLimpeza::NaoUsadas2024, .primeiro = {}},
    };
    return b;
}

struct TReferencia {
    QString tabela, coluna, chave;
};

// The code's text in the tables that name it; from 2024 also the key in
// those that refer to the row.
const std::vector<TReferencia>& referencias(TLimpeza limpeza)
{
    static const std::vector<TReferencia> r2023{
        {.tabela = QStringLiteral("PPA_ACOES"), .coluna = QStringLiteral("FONTE_STN"), .chave = QStringLiteral("FONTE_STN")},
        {.tabela = QStringLiteral("DESCON_DETALHE"), .coluna = QStringLiteral("FONTE_STN"), .chave = QStringLiteral("FONTE_STN")},
        {.tabela = QStringLiteral("DESDIS"), .coluna = QStringLiteral("FONTE_STN"), .chave = QStringLiteral("FONTE_STN")},
        {.tabela = QStringLiteral("DESORC"), .coluna = QStringLiteral("FONTE_STN"), .chave = QStringLiteral("FONTE_STN")},
        {.tabela = QStringLiteral("RECDIS"), .coluna = QStringLiteral("FONTE_STN"), .chave = QStringLiteral("FONTE_STN")},
        {.tabela = QStringLiteral("RECORC"), .coluna = QStringLiteral("FONTE_STN"), .chave = QStringLiteral("FONTE_STN")},
        {.tabela = QStringLiteral("EXTRA"), .coluna = QStringLiteral("FONTE_STN"), .chave = QStringLiteral("FONTE_STN")},
        {.tabela = QStringLiteral("CADCONV_DETALHE"), .coluna = QStringLiteral("FONTE_STN"), .chave = QStringLiteral("FONTE_STN")},
        {.tabela = QStringLiteral("DESPES"), .coluna = QStringLiteral("FONTE_STN"), .chave = QStringLiteral("FONTE_STN")},
    };
    static const std::vector<TReferencia> r2024 = [] {
        std::vector<TReferencia> r = r2023;
        for (const char* t : {"PLA_PPAACOESDET", "EP_DOTACAO", "PLA_PPARECEITA"})
            r.push_back({.tabela = QString::fromLatin1(t), .coluna = QStringLiteral("FK_FONTE_STN"),
                         .chave = QStringLiteral("PK_FONTE_STN")});
        return r;
    }();
    static const std::vector<TReferencia> nenhuma;
    switch (limpeza) {
    case TLimpeza::NaoUsadas2023:
        return r2023;
    case TLimpeza::NaoUsadas2024:
        return r2024;
    default:
        return nenhuma;
    }
}

} // namespace FonteSTNListas_

namespace FonteSTNListas {

const TBloco* Bloco(int exercicio)
{
    const TBloco* achado = nullptr;
    for (const TBloco& b : FonteSTNListas_::blocos())
        if (b.exercicio <= exercicio)
            achado = &b;
    return achado;
}

std::vector<TFonte> Lista(int exercicio)
{
    const TBloco* bloco = Bloco(exercicio);
    if (!bloco)
        return {};
    std::vector<ListaSemente::TLinha> partes;
    for (ListaSemente::TLinha& l : ListaSemente::Le(bloco->arquivo))
        if (l.ValeNo(exercicio))
            partes.push_back(std::move(l));
    auto fonte = [](const TGrupo& g, const ListaSemente::TLinha& p) {
        TFonte f{.codigo = g.digito + QLatin1Char('.') + p.Valor(0).value_or(QString()), .nome = p.Valor(1),
                 .funcao = p.Valor(2)};
        if (f.nome && p.opcoes.value(QLatin1String("sufixo")).toBool(true))
            *f.nome += g.sufixo;
        return f;
    };
    std::vector<TFonte> lista;
    std::vector<TFonte> primeiro;
    for (const TGrupo& g : bloco->grupos)
        for (const ListaSemente::TLinha& p : partes) {
            TFonte f = fonte(g, p);
            (f.codigo == bloco->primeiro ? primeiro : lista).push_back(std::move(f));
        }
    primeiro.insert(primeiro.end(), lista.begin(), lista.end());
    return primeiro;
}

QString SqlCurtos() { return QStringLiteral("select * from fonte_stn where substring(fonte_stn from 10 for 1) = ''"); }

QString SqlRenumera()
{
    return QStringLiteral("UPDATE FONTE_STN SET FONTE_STN = FONTE_STN||'.0000' where substring(fonte_stn from 10 for 1) = ''");
}

QString SqlExcluiNaoUsadas(TLimpeza limpeza)
{
    // Tables and columns of the fixed list of the tables that use a code.
    QStringList condicoes;
    for (const FonteSTNListas_::TReferencia& r : FonteSTNListas_::referencias(limpeza))
        condicoes << QStringLiteral("NOT EXISTS (SELECT X.%2 FROM %1 X WHERE X.%2 = A.%3)").arg(r.tabela, r.coluna, r.chave);
    return QStringLiteral("DELETE FROM FONTE_STN A WHERE ") + condicoes.join(QStringLiteral(" AND ")) + QLatin1Char(' ');
}

} // namespace FonteSTNListas
