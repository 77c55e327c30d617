// 5.18 PARELIC: the opinions issued in the sessions of the month's ratified
// processes, with the CPF of the one who signed them (record 10).
// Unlike 2024: the modality by the process's own text.
#include "generators/2023/TdmGera2023.h"

#include "generators/2023/Registros2023.h"
#include "generators/common/arquivos/EDITAL/PARELIC/ParecerLicitacao.h"
#include "generators/common/modulo/CamposCds.h"

namespace PARELIC_2023_ {

namespace P = ParecerLicitacao;

// Layout of record 10, the only one of this file. The values come from ParecerLicitacao::Valores,
// so each entry must point to a member which that function fills.
const TTabelaCampos<P::TValores>& k10()
{
    static const TTabelaCampos<P::TValores> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&P::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&P::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&P::TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&P::TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&P::TValores::processo>},
        {.nome = "dataParecer", .tipo = u"DS", .tamanho = 8, .valor = Membro<&P::TValores::data>},
        {.nome = "tipoParecer", .tipo = u"TF", .tamanho = 1, .valor = Membro<&P::TValores::tipo>},
        {.nome = "nroCpf", .tipo = u"ST", .tamanho = 11, .valor = Membro<&P::TValores::cpf>},
    };
    return t;
}

// Describes the file from the same table that GeraAM_PARELIC formats with, which keeps description
// and output alike.
std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("PARELIC"), QStringLiteral("10"), k10())};
}

// Joins the month's condition and the modality condition around a bare "AND", so both fragments
// must bring their own spaces at the join. The month's parameters are bound by
// Valores_Licitacoes_Mes when the query is opened.
QString Sql()
{
    return ParecerLicitacao::SQL_Mes(QString(),
                                     TModuloEdital::SQL_Licitacoes_Mes() + QStringLiteral("AND") + TdmGera2023::SQL_Modalidades_Licitacao(),
                                     {"F", "CL", "PA"});
}

} // namespace PARELIC_2023_

// Writes one line for each row of the query, with no filter in the loop; that is why an empty
// dataset is enough to tell an empty file and no counter is kept.
void TdmGera2023::GeraAM_PARELIC()
{
    using CamposCds::campo;
    if (!Abrir_Arquivo())
        return;
    const TBasesAnteriores bases(*this);
    Abrir_Consulta(PARELIC_2023_::Sql(), CdsAux, Valores_Licitacoes_Mes());
    // A month without opinions still yields a file: the empty-file mark is written and the file
    // closed before leaving.
    if (CdsAux.IsEmpty()) {
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        // The row's own body and unit win. If one is blank, the year of ratification decides: in a
        // 2023 run, 2022 is looked up one year back, 2023 takes the entity's value, and a blank
        // year leaves the field empty.
        const TResponsavelEdital r = Responsavel_Homologacao(campo(CdsAux, "ORGAORESP"),
                                                                   campo(CdsAux, "UNIDRESP"),
                                                                   campo(CdsAux, "EXERCICIOHOMOLOGACAO"));
        Gravar_Linha(Formata_Registro(PARELIC_2023_::k10(), ParecerLicitacao::Valores(CdsAux, r)), true);
        Proximo_Registro();
    }
    Fechar_Arquivo();
}
