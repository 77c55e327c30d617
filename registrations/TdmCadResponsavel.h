#pragma once
// The responsible persons of the entities (RESPONSAVEIS): the list and its
// search, one person's row to insert, change or delete, the checks before a
// save, and the first fill of an empty table from the role holders that the
// entity window keeps in TABEMPRESA.
#include "core/TdmBase.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDQuery.h"

#include <QString>

class TdmCadResponsavel : public TdmBase {
public:
    TdmCadResponsavel();
    ~TdmCadResponsavel() override;

    // One person, by :EMPRESA and :CODIGO.
    TFDQuery sqlResponsavel;
    TDataSetProvider dspResponsavel;
    TClientDataSet CdsResponsavel;
    // EMPRESA, CODIGO, CPF, NOME, TIPO_RELAT of every person; read only.
    TFDQuery sqlLista;
    TDataSetProvider dspLista;
    TClientDataSet cdsLista;

    // What the window hands to the checks.
    struct TCamposTela {
        QString codEntidade;
        QString cpfResp;
        QString tipoCargo;
    } camposTela;

    void abreTela();
    void fechaTela();
    // Fills an empty table from the entities' role holders, every row or none.
    void FazImportacaoTabEmpresa();
    void selecionaRegistro();
    // Opens DM->CdsAux2 on EMPRESA and NOME of that entity.
    void pesqEmpresa(const QString& codigo);
    // The list, all of it or (Filtrar) the code equal to the text (opcao 0;
    // a text that is not a number raises) or the names containing it.
    void FazSQLResponsavel(const QString& pesquisa, int opcao, bool Filtrar);
    // The highest code of the table plus one.
    void AchaProxRegistro(QString& proximo);
    void inserir();
    // Post and apply in one transaction; a refused row rolls everything back,
    // keeps what was typed and raises with the database's text.
    void salvar();
    // The same for deleting the current person; a refused deletion brings
    // the row back.
    void excluir();
    void cancelar();
    void Comita();
    bool validaCampos();

    // What the import takes from the entity: the last group of digits of an address (at most
    // four of them) and the area code and number of a phone.
    static QString NumeroDoEndereco(const QString& endereco);
    static QString DDDDoTelefone(const QString& fone);
    static QString NumeroDoTelefone(const QString& fone);

private:
    void abreResponsavel(const Variant& empresa, const Variant& codigo);
    // Applies CdsResponsavel inside a transaction; raises on a refusal.
    void aplica();

    QString m_recusa;
};
