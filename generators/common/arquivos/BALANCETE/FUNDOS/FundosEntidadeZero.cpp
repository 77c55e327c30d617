// FUNDOS: the municipal funds. The suite keeps no fund register: the records
// are driven by an entity of code 0, which a normal database lacks, so the
// file is "99;" alone there. No record 30; the date of record 20 is logged
// under the caption of record 20.
#include "generators/common/arquivos/BALANCETE/FUNDOS/FundosEntidadeZero.h"

#include "core/Funcoes.h"

namespace FundosEntidadeZero_ {

// The checks of a record, each of an empty value.
void Falta(TModuloGerador& dm, std::initializer_list<const char*> titulos)
{
    for (const char* t : titulos)
        dm.Gravar_Log({QString::fromUtf8(t), QStringLiteral("NÃO INFORMADO."), QString(), false});
}

// A record of empty values: its type, then the fields' formats and widths.
void Gravar_Registro(TModuloGerador& dm, const char* tipo, std::initializer_list<std::pair<const char*, int>> campos)
{
    QString linha = Formata_Campo(QStringLiteral("TF"), 2, QString::fromLatin1(tipo));
    for (const auto& [formato, tamanho] : campos)
        linha += Formata_Campo(QString::fromLatin1(formato), tamanho, QString());
    dm.Gravar_Linha(linha, true);
    ++dm.Contador;
}

} // namespace FundosEntidadeZero_

void Escritores::GeraBALANCETE_FUNDOS_Entidade_Zero(TModuloGerador& dm)
{
    using namespace FundosEntidadeZero_;
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    const QString fundos = QStringLiteral("select empresa from tabempresa where empresa = '0' ");
    dm.Abrir_Consulta(fundos, dm.CdsAux);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    for (dm.CdsAux.First(); !dm.CdsAux.Eof(); dm.CdsAux.Next()) {
        Falta(dm, {"(10) CÓDIGO DO FUNDO", "(10) CNPJ DO FUNDO", "(10) DESCRIÇÃO DO FUNDO",
                  "(10) O FUNDO MUNICIPAL POSSUI CONTABILIDADE DESCENTRALIZADA?"});
        Gravar_Registro(dm, "10", {{"ST", 8}, {"ST", 14}, {"ST", 120}, {"ST", 1}, {"ST", 1}});
        dm.Abrir_Consulta(fundos, dm.CdsAux1);
        for (dm.CdsAux1.First(); !dm.CdsAux1.Eof(); dm.CdsAux1.Next()) {
            Falta(dm, {"(11) UNIDADE ORÇAMENTÁRIA"});
            Gravar_Registro(dm, "11", {{"ST", 8}, {"ST", 8}});
        }
        dm.Atualizar_Progresso(dm.tela.progParcial, 1, -99, true);
    }
    dm.Abrir_Consulta(fundos, dm.CdsAux2);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux2.RecordCount(), false);
    for (dm.CdsAux2.First(); !dm.CdsAux2.Eof(); dm.CdsAux2.Next()) {
        Falta(dm, {"(20) CÓDIGO DO FUNDO", "(20) DATA DA EXTINÇÃO DO FUNDO"});
        Gravar_Registro(dm, "20", {{"ST", 8}, {"DS", 8}});
        dm.Atualizar_Progresso(dm.tela.progParcial, 1, -99, true);
    }
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
