// Record 20 of REGLIC in the monthly package: the answers on the rules for
// micro and small companies, "1" yes, "2" no, each followed by the norm or
// article that carries it.
#include "generators/common/arquivos/AM/REGLIC/NormaMicroempresas.h"

#include "core/FuncoesTexto.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace NormaMicroempresas {

// One shared table behind a const reference, also the default argument of the two functions that
// take a table. A year that drops a column has to change a copy and pass that copy to both, so
// that its lines and its description agree.
const TTabela20& Registro20()
{
    using V = TValores20;
    static const TTabela20 t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&V::registro>},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&V::orgao>},
        {.nome = "regulamentArt47", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::regulamentouArt47>},
        {.nome = "nroNormaReg", .tipo = u"ST", .tamanho = 6, .valor = Membro<&V::nroNorma>},
        {.nome = "dataNormaReg", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::dataNorma>},
        {.nome = "dataPubNormaReg", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::dataPublicacaoNorma>},
        {.nome = "regExclusiva", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::regulamentouParticipacao>},
        {.nome = "artigoRegExclusiva", .tipo = u"ST", .tamanho = 6, .valor = Membro<&V::artigoExclusivo>},
        {.nome = "valorLimiteRegExclusiva", .tipo = u"VL", .tamanho = 14, .valor = Membro<&V::valorLimite>},
        {.nome = "procSubContratacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::subcontratacao>},
        {.nome = "artigoProcSubContratacao", .tipo = u"ST", .tamanho = 6, .valor = Membro<&V::artigoSubcontratacao>},
        {.nome = "percentualSubContratacao", .tipo = u"VL", .tamanho = 6,
         .valor = Membro<&V::percentualSubcontratacao>},
        {.nome = "criteriosEmpenhoPagamento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::criteriosEmpenho>},
        {.nome = "artigoEmpenhoPagamento", .tipo = u"ST", .tamanho = 6, .valor = Membro<&V::artigoCriterios>},
        {.nome = "estabeleceuPercContratacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::reservaObjeto>},
        {.nome = "artigoPercContratacao", .tipo = u"ST", .tamanho = 6, .valor = Membro<&V::artigoReserva>},
        {.nome = "percentualContratacao", .tipo = u"VL", .tamanho = 6, .valor = Membro<&V::percentualReserva>},
    };
    return t;
}

// An answer "2" leaves nothing behind it; each blank value the court needs
// is logged before the line.
void registro20(TModuloGerador& dm, const TTabela20& tabela, TValores20 v)
{
    // A blank answer is neither yes nor no: it clears nothing and makes nothing behind it
    // required. The comparison is trimmed, so "1 " still counts as yes.
    const auto sim = [](const QString& resposta) { return resposta.trimmed() == QLatin1String("1"); };
    const auto nao = [](const QString& resposta) { return resposta.trimmed() == QLatin1String("2"); };
    // v is a copy, so clearing it leaves the caller's values alone. This has to come before the
    // checks and the line, which both read the cleared values.
    if (nao(v.regulamentouArt47)) {
        v.nroNorma.clear();
        v.dataNorma.clear();
        v.dataPublicacaoNorma.clear();
    }
    if (nao(v.regulamentouParticipacao))
        v.artigoExclusivo.clear();
    if (nao(v.subcontratacao))
        v.artigoSubcontratacao.clear();
    if (nao(v.criteriosEmpenho))
        v.artigoCriterios.clear();
    if (nao(v.reservaObjeto))
        v.artigoReserva.clear();
    // Only logs: the record is written further down however many values are missing.
    const auto exigir = [&](const QString& valor, const char* campo) {
        if (Texto_Em_Branco(valor))
            dm.Gravar_Log({QString::fromUtf8(campo), QStringLiteral("NÃO INFORMADO."), QString(), false});
    };
    exigir(v.orgao, "(20) CÓDIGO DO ÓRGÃO");
    exigir(v.regulamentouArt47, "(20) O MUNICÍPIO IMPLEMENTOU A REGULAMENTAÇÃO DO ART. 47 DA LC 123/2006?");
    // The other questions are asked for only once article 47 is answered "1". With all answers
    // blank, as Gravar_Normas_Sem_Origem passes them, the log gets just two entries, the body's
    // code and the article 47 answer, and the line follows.
    if (sim(v.regulamentouArt47)) {
        exigir(v.nroNorma, "(20) NÚMERO DA NORMA QUE REGULAMENTOU O ART. 47 DA LC 123/2006");
        exigir(v.dataNorma, "(20) DATA DA NORMA QUE REGULAMENTOU O ART. 47 DA LC 123/2006");
        exigir(v.dataPublicacaoNorma, "(20) DATA DE PUBLICAÇÃO DA NORMA QUE REGULAMENTOU O ART. 47 DA LC 123/2006");
        exigir(v.regulamentouParticipacao, "(20) O MUNICÍPIO REGULAMENTOU PROCEDIMENTOS PARA PARTICIPAÇÃO DE ME E EPP?");
        exigir(v.subcontratacao, "(20) O MUNICÍPIO ESTABELECEU PROCEDIMENTOS PARA A SUBCONTRATAÇÃO DE ME E EPP?");
        exigir(v.criteriosEmpenho, "(20) O MUNICÍPIO ESTABELECEU CRITÉRIOS PARA EMPENHO E PAGAMENTO A ME E EPP?");
        exigir(v.reservaObjeto,
               "(20) O MUNICÍPIO ESTABELECEU RESERVA DE PERCENTUAL DO OBJETO PARA A CONTRATAÇÃO DE ME E EPP?");
        // An article is required only behind its own "1"; behind a "2" it was cleared above and is
        // not missed.
        if (sim(v.regulamentouParticipacao))
            exigir(v.artigoExclusivo, "(20) ARTIGO DA REGULAMENTAÇÃO EXCLUSIVA");
        if (sim(v.subcontratacao))
            exigir(v.artigoSubcontratacao, "(20) ARTIGO DOS PROCEDIMENTOS DE SUBCONTRATAÇÃO");
        if (sim(v.criteriosEmpenho))
            exigir(v.artigoCriterios, "(20) ARTIGO RELATIVO AOS CRITÉRIOS PARA EMPENHO E PAGAMENTO");
        if (sim(v.reservaObjeto))
            exigir(v.artigoReserva, "(20) ARTIGO DO PERCENTUAL CONTRATAÇÃO");
    }
    dm.Gravar_Linha(Formata_Registro(tabela, v), true);
    ++dm.Contador;
}

void Gravar_Normas_Sem_Origem(TModuloGerador& dm, const TTabela20& tabela)
{
    // The selection only decides how many lines there are; nothing is read from its rows. Without
    // an entity of code 0 in the base there is no line and the counter stays as it was. The {}
    // keeps the default "20" of registro and leaves the rest blank.
    dm.Para_Cada_Linha(QStringLiteral("SELECT t.EMPRESA FROM TABEMPRESA t WHERE t.EMPRESA = :EMPRESA")
                           + TModuloGerador::SQL_Da_Base(QStringLiteral("t")),
                       {{QStringLiteral("EMPRESA"), Variant(qint64(0))}}, [&] { registro20(dm, tabela, {}); });
}

std::vector<TTabelaRegistro> Tabelas(const TTabela20& tabela)
{
    // Describes the table it is given, so a year with its own record 20 must pass the one it
    // writes with.
    return {Descrever(QStringLiteral("REGLIC"), QStringLiteral("20"), tabela)};
}

} // namespace NormaMicroempresas
