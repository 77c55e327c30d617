// 4.01 IDE of the planning instruments: the entity and the years of the
// multi-year plan, one line per entity row found.
// Unlike 2019: ten fields, no single treasury account (nor its checks); the
// body type is sent for every entity, zero-padded, not only the city hall's.
// Records: the line, this year's own table.
#include "generators/2018/Registros2018.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "platform/os/Relogio.h"
#include "platform/text/Regional.h"

namespace IP_IDE_2018_ {

struct TValores {
    QString municipio{};
    QString cnpj{};
    QString orgao{};
    QString tipoOrgao{};
    QString exercicio{};
    QString primeiroAno{};
    QString ultimoAno{};
    QString semestral{};
    QString geracao{};
};

const TTabelaCampos<TValores>& campos()
{
    static const TTabelaCampos<TValores> t = {
        {.nome = "codMunicipio", .tipo = u"TF", .tamanho = 5, .valor = Membro<&TValores::municipio>},
        {.nome = "cnpjMunicipio", .tipo = u"SP", .tamanho = 14, .valor = Membro<&TValores::cnpj>},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "tipoOrgao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::tipoOrgao>},
        {.nome = "exercicioReferencia", .tipo = u"IN", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "exercicioInicialPPA", .tipo = u"IN", .tamanho = 4, .valor = Membro<&TValores::primeiroAno>},
        {.nome = "exercicioFinalPPA", .tipo = u"IN", .tamanho = 4, .valor = Membro<&TValores::ultimoAno>},
        {.nome = "opcaoSemestralidade", .tipo = u"IN", .tamanho = 1, .valor = Membro<&TValores::semestral>},
        {.nome = "dataGeracao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::geracao>},
        {.nome = "codControleRemessa", .tipo = u"ST", .tamanho = 20, .valor = nullptr},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("IDE"), QStringLiteral("10"), campos())};
}

void GeraIP_IDE(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    // The run's entity of the client's own base.
    TModuloGerador::TValores valores = dm.Valores_Da_Base();
    valores.emplace_back(QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade)));
    dm.Abrir_Consulta(QStringLiteral("SELECT A.EMPRESA FROM TABEMPRESA A WHERE A.EMPRESA = :EMPRESA")
                          + dm.SQL_Da_Base(QStringLiteral("A")),
                      dm.CdsAux, valores);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);

    // The checks look at the real identity, also in the court's test environment.
    dm.Verificar_Identificacao_Planejamento();

    const int primeiroAno = dm.Primeiro_Ano_PPA(dm.AnoAtu.toInt());
    const bool teste = dm.VbGerarEmAmbienteTeste;
    const TValores v{.municipio = teste ? dm.VsCodigoMunicioParaTeste : dm.CodMunENT,
                     .cnpj = teste ? dm.VsCnpjMunicipioParaTeste : dm.CgcENT,
                     .orgao = teste ? dm.VsCodOrgao1ParaTeste : dm.CodigoSicom,
                     .tipoOrgao = teste ? dm.VsTipoOrgao1ParaTeste : dm.tipoOrgao,
                     .exercicio = dm.AnoAtu,
                     .primeiroAno = QString::number(primeiroAno),
                     .ultimoAno = QString::number(primeiroAno + 3),
                     .semestral = QString::number(dm.OpcaoSemestral),
                     .geracao = Regional::DateToStr(Relogio::hoje())};
    while (!dm.CdsAux.Eof()) {
        dm.Gravar_Linha(Formata_Registro(campos(), v), true);
        dm.Proximo_Registro();
        // The test environment sends its one identity once.
        if (teste)
            break;
    }
    dm.Fechar_Arquivo();
}

} // namespace IP_IDE_2018_
