#include "core/TPesquisaEmpresaDados.h"

#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "platform/text/Regional.h"

namespace TPesquisaEmpresaDados_ {

TFDConnection* conexaoOuDM(TFDConnection* c)
{
    if (c)
        return c;
    return DM ? &DM->Conexao : nullptr;
}

} // namespace TPesquisaEmpresaDados_

TPesquisaEmpresaDados::TPesquisaEmpresaDados(TFDConnection* conexao) : cdsLocEmpresa(TPesquisaEmpresaDados_::conexaoOuDM(conexao))
{
    cdsLocEmpresa.setName(QStringLiteral("cdsLocEmpresa"));
    cdsLocEmpresa.setSQL(QStringLiteral("select A.EMPRESA, A.NOME from TABEMPRESA A order by A.NOME"));
}

TPesquisaEmpresaDados::~TPesquisaEmpresaDados() = default;

QString TPesquisaEmpresaDados::Caption() { return Versao_Sistema(QStringLiteral("Contas")); }

void TPesquisaEmpresaDados::AoMostrar()
{
    cdsLocEmpresa.Close();
    cdsLocEmpresa.setIndexFieldNames(QString());
    cdsLocEmpresa.Open();
    if (!DM)
        return;
    if (!DM->QRCliente.Active())
        DM->QRCliente.Open();
    const TField* empresa = DM->QRCliente.FindField(QStringLiteral("EMPRESA"));
    if (empresa && !empresa->IsNull())
        cdsLocEmpresa.Locate(QStringLiteral("EMPRESA"), empresa->Value());
}

void TPesquisaEmpresaDados::OrdenaPor(const QString& campo)
{
    cdsLocEmpresa.setIndexFieldNames(campo);
    cdsLocEmpresa.First();
}

bool TPesquisaEmpresaDados::VaiParaInicial(QChar letra)
{
    cdsLocEmpresa.setIndexFieldNames(QStringLiteral("NOME"));
    return cdsLocEmpresa.Locate(QStringLiteral("NOME"), Variant(QString(letra)),
                                TLocateOptions(TLocateOption::loCaseInsensitive) | TLocateOption::loPartialKey);
}

QString TPesquisaEmpresaDados::NomeEntidade(const QString& codigo)
{
    const std::optional<qint64> empresa = Regional::TryStrToInt64(codigo.trimmed());
    if (!empresa || !DM)
        return {};
    TFDQuery& q = DM->QrAtualiza;
    q.Close();
    q.setSQL(QStringLiteral("select nome from TABEMPRESA where empresa = :EMPRESA"));
    q.ParamByName(QStringLiteral("EMPRESA")).setValue(Variant(*empresa));
    q.Open();
    const QString nome = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("nome")).AsString();
    q.Close();
    return nome;
}
