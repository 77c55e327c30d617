// 4.02 RALIC: the summary of each tender whose notice was published in the
// month and belongs to the month's submission (record 10), its works (11)
// and their addresses (12), with its documents beside the package.
// Unlike 2022: a record 10 for every notice of the month, not the first
// alone; the process number of twelve characters; record 10 without the law
// and the blank after the kind of bidding, the modality of one character;
// the link's advice names this module as VELDRA; a blank CARONA counts as
// 'N'.
#include "generators/2021/Registros2021.h"
#include "generators/2021/TdmGera2021.h"
#include "generators/common/arquivos/EDITAL/RALIC/ObrasLicitacao.h"


namespace RALIC_2021_ {

using ObrasLicitacao::TTabela;
using V = ObrasLicitacao::TValores;

// A record of the file: its type, the process's body, unit, exercise and
// number of twelve characters, then `campos`.
TTabela Registro(std::initializer_list<TCampo<V>> campos)
{
    TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = Membro<&V::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&V::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&V::unidade>},
        {.nome = "subUnidade", .tipo = u"ST", .tamanho = 4},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&V::processo>},
    };
    t.insert(t.end(), campos);
    return t;
}

// Record 10: no law and no blank after the kind of bidding, the modality of
// one character.
const TTabela& k10()
{
    static const TTabela t = Registro({
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::tipoCadastro>},
        {.nome = "dscMotivo", .tipo = u"ST", .tamanho = 150, .valor = Membro<&V::motivo>},
        {.nome = "codModalidadeLicitacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::modalidade>},
        {.nome = "naturezaProcedimento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::naturezaProcedimento>},
        {.nome = "nroEdital", .tipo = u"ST", .tamanho = 10, .valor = Membro<&V::edital>},
        {.nome = "exercicioEdital", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::exercicioEdital>},
        {.nome = "dtPublicacaoEditalDO", .tipo = u"ST", .tamanho = 8, .valor = Membro<&V::dataPublicacao>},
        {.nome = "link", .tipo = u"ST", .tamanho = 200, .valor = Membro<&V::link>},
        {.nome = "tipoLicitacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::tipoLicitacao>},
        {.nome = "naturezaObjeto", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::naturezaObjeto>},
        {.nome = "objeto", .tipo = u"ST", .tamanho = 500, .valor = Membro<&V::objeto>},
        {.nome = "regimeExecucaoObras", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::regime>},
        {.nome = "vlContratacao", .tipo = u"VL", .tamanho = 14, .valor = Membro<&V::valor>},
        {.nome = "bdi", .tipo = u"VL", .tamanho = 5, .valor = Membro<&V::bdi>},
        {.nome = "mesExercicioRefOrc", .tipo = u"ST", .tamanho = 6, .valor = Membro<&V::mesReferencia>},
        {.nome = "origemRecurso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::origem>},
        {.nome = "dscOrigemRecurso", .tipo = u"ST", .tamanho = 150, .valor = Membro<&V::descricaoOrigem>},
        {.nome = "qtdLotes", .tipo = u"ST", .tamanho = 3, .valor = Membro<&V::lotes>},
    });
    return t;
}

const TTabela& k11()
{
    static const TTabela t = Registro({
        {.nome = "nroObra", .tipo = u"ST", .tamanho = 15, .valor = Membro<&V::obra>},
        {.nome = "classeObjeto", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::classe>},
        {.nome = "tipoAtividadeObra", .tipo = u"ST", .tamanho = 2, .valor = Membro<&V::atividadeObra>},
        {.nome = "tipoAtividadeServico", .tipo = u"ST", .tamanho = 2, .valor = Membro<&V::atividadeServico>},
        {.nome = "dscAtividadeServico", .tipo = u"ST", .tamanho = 150, .valor = Membro<&V::descricaoServico>},
        {.nome = "tipoAtividadeServEspecializado", .tipo = u"ST", .tamanho = 2,
         .valor = Membro<&V::atividadeEspecializada>},
        {.nome = "dscAtividadeServEspecializado", .tipo = u"ST", .tamanho = 150,
         .valor = Membro<&V::descricaoEspecializada>},
        {.nome = "codFuncao", .tipo = u"ST", .tamanho = 2, .valor = Membro<&V::funcao>},
        {.nome = "codSubFuncao", .tipo = u"ST", .tamanho = 3, .valor = Membro<&V::subFuncao>},
        {.nome = "codBemPublico", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::bemPublico>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::lote>},
    });
    return t;
}

// Record 12: the district always empty, the municipality of 50 characters,
// the coordinates as stored.
const TTabela& k12()
{
    static const TTabela t = Registro({
        {.nome = "nroObra", .tipo = u"ST", .tamanho = 15, .valor = Membro<&V::obra>},
        {.nome = "logradouro", .tipo = u"ST", .tamanho = 100, .valor = Membro<&V::logradouro>},
        {.nome = "numero", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::numero>},
        {.nome = "bairro", .tipo = u"ST", .tamanho = 100, .valor = Membro<&V::bairro>},
        {.nome = "distrito", .tipo = u"ST", .tamanho = 100},
        {.nome = "municipio", .tipo = u"ST", .tamanho = 50, .valor = Membro<&V::municipio>},
        {.nome = "cep", .tipo = u"ST", .tamanho = 8, .valor = Membro<&V::cep>},
        {.nome = "latitude", .tipo = u"ST", .tamanho = 9, .valor = Membro<&V::latitude>},
        {.nome = "longitude", .tipo = u"ST", .tamanho = 9, .valor = Membro<&V::longitude>},
        {.nome = "codBemPublico", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::bemPublico>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::lote>},
    });
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<V>(QStringLiteral("RALIC"), {{"10", &k10()}, {"11", &k11()}, {"12", &k12()}});
}

const ObrasLicitacao::TAnoLicitacoes& ano()
{
    static const ObrasLicitacao::TAnoLicitacoes a{
        .ondeLink = "INFORMAR EM MÓDULO VELDRA >> GERADOR CSV >> ABA PARÂMETROS",
        .registro10 = k10(),
        .registro11 = k11(),
        .registro12 = k12(),
    };
    return a;
}

// A row per notice of the month; a blank CARONA is no adhesion.
const std::vector<const char*> kChave{"NUMLIC", "CODPUBL"};
constexpr bool kCaronaEmBrancoComoN = true;

// Every notice of the month.
QString Publicacoes()
{
    return QStringLiteral("JOIN PUBLICLIC PUB ON PUB.FK_CADLIC = CL.PK_CADLIC AND PUB.EDITAL = 'S' ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("PUB"));
}

std::vector<TRegraLida> Regras()
{
    std::vector<TRegraLida> r = ObrasLicitacao::Regras(ano());
    for (TRegraLida& l : ObrasLicitacao::Regras_Processos_Publicados(Publicacoes(), kChave, kCaronaEmBrancoComoN))
        r.push_back(l);
    return r;
}

} // namespace RALIC_2021_

QString TdmGera2021::GeraEDITAL_RALIC_Sql(bool apenasObras)
{
    // A blank CARONA is no adhesion, as the notices' submission control
    // reads it.
    return ObrasLicitacao::Processos_Publicados(apenasObras, RALIC_2021_::Publicacoes(), RALIC_2021_::kChave,
                                                RALIC_2021_::kCaronaEmBrancoComoN);
}

void TdmGera2021::GeraEDITAL_RALIC()
{
    if (!Abrir_Arquivo())
        return;
    ObrasLicitacao::Escrever_Licitacoes(*this, GeraEDITAL_RALIC_Sql(ApenasObras), Valores_Edital(),
                                        RALIC_2021_::ano());
    Fechar_Arquivo();
}
