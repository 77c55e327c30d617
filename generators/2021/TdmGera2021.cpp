#include "generators/2021/TdmGera2021.h"

#include "generators/2021/Perfil2021.h"
#include "generators/common/arquivos/AM/CONV/PrevisoesReceitaConvenio.h"

TdmGera2021::TdmGera2021() : TdmGera2021(Perfil2021()) {}

TdmGera2021::TdmGera2021(const TPerfilAno& perfil) : TModuloGerador(perfil) {}

TdmGera2021::~TdmGera2021() = default;

// The lists are emptied before the run so that nothing cited in an earlier one reaches the persons
// and items files, and again afterwards. The result is held in `escreveu` because that second
// clearing must follow the run.
bool TdmGera2021::confirmar(int Entidade)
{
    Limpar_Listas_Remessa();
    mesAtu.clear();
    const bool escreveu = Executar_Confirmar({Entidade, false, QStringLiteral("PRODUCAO"), QString(), 0});
    Limpar_Listas_Remessa();
    return escreveu;
}

// Prefixes differ in length: 171810 takes in 17181011 and 17181091, while 1718113 takes in
// 17181131 but not 17181121.
const QStringList& TdmGera2021::Prefixos_Receita_Convenio()
{
    static const QStringList prefixos = {
        QStringLiteral("171810"), QStringLiteral("1718113"), QStringLiteral("172810"), QStringLiteral("173810"),
        QStringLiteral("174801"), QStringLiteral("176801"),  QStringLiteral("241810"), QStringLiteral("242810"),
        QStringLiteral("243810"), QStringLiteral("244801"),  QStringLiteral("1321001"), QStringLiteral("1321005")};
    return prefixos;
}

const QStringList& TdmGera2021::Fontes_Receita_Convenio()
{
    static const QStringList fontes = {QStringLiteral("122"), QStringLiteral("123"), QStringLiteral("124"),
                                       QStringLiteral("142"), QStringLiteral("163")};
    return fontes;
}

// Must be given the same two lists as Valores_Receita_Convenio, since its parameters are filled
// from there; a query using this condition needs those values added to its own, as ARC's detail
// query does.
QString TdmGera2021::SQL_Receita_Convenio(const QString& r, const QString& f) const
{
    return Escritores::SQL_Receita_Convenio(*this, r, f, Prefixos_Receita_Convenio(), Fontes_Receita_Convenio());
}

TModuloGerador::TValores TdmGera2021::Valores_Receita_Convenio()
{
    return Escritores::Valores_Receita_Convenio(Prefixos_Receita_Convenio(), Fontes_Receita_Convenio());
}
