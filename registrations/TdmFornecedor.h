#pragma once
// The persons and suppliers' data (DESFOR): the date of sending to the court
// that the persons window edits, the basic-registration sequences of persons
// (GAVRO_CADBASREMESSA) with their generation under the persons' rule, and
// the import of the municipality's public servants from the personnel
// product's database before a generation. Every query runs on the year's
// connection but the personnel one, which the module holds itself.
#include "core/TdmBase.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"

#include <QString>

class TdmFornecedor : public TdmBase {
public:
    // Opens the client record when it is closed.
    TdmFornecedor();
    ~TdmFornecedor() override;

    // CODIF, NOME, CODTIP, INSMF, DT_INSERIR, DT_ALTERAR, DTCAD, DTENVIO_TCE,
    // PK_DESFOR; written back by PK_DESFOR alone.
    TFDQuery sqlDesFor;
    TDataSetProvider dspDesFor;
    TClientDataSet cdsDesFor;

    // The persons' sequence rows of the exercise year with the person's name
    // and document; only SEQUENCIA and OBS are written back.
    TFDQuery sqlGAVRO_cadbas;
    TDataSetProvider dspGAVRO_cadbas;
    TClientDataSet cds_GAVRO_cadbas;

    // The personnel product's database.
    TFDConnection ConexaoVesko;

    // Every person but code 0, by name, when the list is closed.
    void iniciaForm();
    // The list narrowed by each filter typed (code, name contained, the
    // document's digits as its beginning); the values are compared as data.
    void pesquisar(const QString& Codigo, const QString& Nome, const QString& Documento);
    // One transaction: every change or none. True when stored; a refused row
    // leaves every change pending and shows the database's text.
    bool salvar();
    bool salvarRemessa();
    // The persons' rows of the exercise year by the filters; Mes "99" first
    // generates the next sequence.
    void VisualizaCadBasico(const QString& Codigo, const QString& Nome, const QString& Documento, const QString& Mes,
                            int Sequencia);
    // The next sequence under the persons' rule; its number, 0 when nobody
    // qualified, -1 when it failed (the error was shown).
    int GerarSequencia();
    // Adds the personnel database's workers that are not yet natural persons;
    // returns how many were stored (0 when the import is skipped or fails).
    int Importa_Servidores_VESKO();

    // The exercise year (CADCLI.MEXER).
    int Exercicio();
    // The personnel database's file in its folder, with one separator between
    // them in the folder's own style.
    static QString CaminhoBaseVesko(const QString& pasta);
    // "999.999.999-99" of the CPF's digits (completed with zeros on the left
    // up to 11); empty when it has more than 11 digits or none but zeros.
    static QString FormataCPF(const QString& cpf);

private:
    bool aplica(TClientDataSet& cds);
};
