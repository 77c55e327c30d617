// 5.02 RALIC: the summary of each tender whose notice was published in the
// month and belongs to the month's submission (record 10), its works (11)
// and their addresses (12), with its documents beside the package.
// Unlike 2023: record 10 with the law as the constant "2", without the send
// date and the confidential budget, the notice's date only for an official
// gazette, the registration type 3 for an annulled or revoked process and 2
// for a rectification up to the notice, the annulment's reason written for
// every type; records 11 and 12 with the batch of the process's items,
// priced globally or not; record 12 with the coordinates as stored, of nine
// characters;
// no checks of the modalities', processes' and contracts' codes before it.
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/common/arquivos/EDITAL/RALIC/ObrasLicitacao.h"

namespace RALIC_2022_ {

using ObrasLicitacao::TTabela;
using V = ObrasLicitacao::TValores;

// A record of the file: its type, the process's body, unit, exercise and
// number of sixteen characters, then `campos`.
TTabela Registro(std::initializer_list<TCampo<V>> campos)
{
    TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = Membro<&V::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&V::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&V::unidade>},
        {.nome = "subUnidade", .tipo = u"ST", .tamanho = 4},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&V::processo>},
    };
    t.insert(t.end(), campos);
    return t;
}

// Record 10: the law as the constant "2", the modality of two characters, a
// blank after the kind of bidding.
const TTabela& k10()
{
    static const TTabela t = Registro({
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::tipoCadastro>},
        {.nome = "dscMotivo", .tipo = u"ST", .tamanho = 150, .valor = Membro<&V::motivo>},
        {.nome = "leiLicitacao", .tipo = u"ST", .tamanho = 1, .valor = Fixo<u'2'>},
        {.nome = "codModalidadeLicitacao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&V::modalidade>},
        {.nome = "naturezaProcedimento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::naturezaProcedimento>},
        {.nome = "nroEdital", .tipo = u"ST", .tamanho = 10, .valor = Membro<&V::edital>},
        {.nome = "exercicioEdital", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::exercicioEdital>},
        {.nome = "dtPublicacaoEditalDO", .tipo = u"ST", .tamanho = 8, .valor = Membro<&V::dataPublicacao>},
        {.nome = "link", .tipo = u"ST", .tamanho = 200, .valor = Membro<&V::link>},
        {.nome = "tipoLicitacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::tipoLicitacao>},
        {.nome = "modoDisputa", .tipo = u"ST", .tamanho = 1},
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
        .ondeLink = "INFORMAR EM MÓDULO GAVRO >> GERADOR CSV >> ABA PARÂMETROS",
        .registro10 = k10(),
        .registro11 = k11(),
        .registro12 = k12(),
    };
    return a;
}

// A row per process; a blank CARONA is one.
const std::vector<const char*> kChave{"NUMLIC"};
constexpr bool kCaronaEmBrancoComoN = false;

// The process's first notice of the month.
QString Publicacoes()
{
    return QStringLiteral("JOIN PUBLICLIC PUB ON PUB.FK_CADLIC = CL.PK_CADLIC AND PUB.EDITAL = 'S' "
                          "AND PUB.CODPUBL = (SELECT MIN(P.CODPUBL) FROM PUBLICLIC P WHERE "
                          "P.FK_CADLIC = CL.PK_CADLIC AND P.EDITAL = 'S' "
                          "AND P.DTPUB BETWEEN :INICIO AND :FIM ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("P")) + QStringLiteral(") ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("PUB"));
}

std::vector<TRegraLida> Regras()
{
    std::vector<TRegraLida> r = ObrasLicitacao::Regras(ano());
    for (TRegraLida& l : ObrasLicitacao::Regras_Processos_Publicados(Publicacoes(), kChave, kCaronaEmBrancoComoN))
        r.push_back(l);
    return r;
}

} // namespace RALIC_2022_

QString TdmGera2022::GeraEDITAL_RALIC_Sql(bool apenasObras)
{
    return ObrasLicitacao::Processos_Publicados(apenasObras, RALIC_2022_::Publicacoes(), RALIC_2022_::kChave,
                                                RALIC_2022_::kCaronaEmBrancoComoN);
}

void TdmGera2022::GeraEDITAL_RALIC()
{
    if (!Abrir_Arquivo())
        return;
    ObrasLicitacao::Escrever_Licitacoes(*this, GeraEDITAL_RALIC_Sql(ApenasObras), Valores_Edital(),
                                        RALIC_2022_::ano());
    Fechar_Arquivo();
}
