// Interim: replaced by the XML-document store.
#include "core/TDM.h"
#include "platform/dataset/TClientDataSet.h"
bool TDM::XML_DB_EXISTE(const QString&, bool) { return false; }
void TDM::LOAD_XML_DB(TClientDataSet&, const QString&, bool) {}
bool TDM::SAVE_XML_DB(TClientDataSet&, const QString&, bool) { return false; }
bool TDM::XML_DB_DELETE(const QString&) { return false; }
