#pragma once
// What the first generation of the import window reads of the XML-import dialog that created
// it, and the file move the second generation asks of it after a booking. The dialog itself
// lives outside this module: whoever plays it sets F_Dados_XML_Novo for the import's duration.
#include <string>

#include "platform/rtl/Variant.h"

class TDialogoDadosXml {
 public:
  virtual ~TDialogoDadosXml() = default;
  // The company chosen in the dialog.
  virtual rtl::Variant codEmpresa() const = 0;
  // The document-kind choice: 0 NF-e, 1 CT-e.
  virtual int RGPTIPO() const = 0;
  // The typed access key is cleared after a successful booking.
  virtual void LimpaChaveAcesso() = 0;
  // The destination of the document read (dest/CNPJ, or dest/CPF without one).
  virtual void SetCNPJDestinatario(const std::string& cnpj) = 0;
  // A CT-e imported from a folder goes to the backup folder; otherwise nothing.
  virtual void moverXML() = 0;
};

// The dialog that created the import window now open; null when none did.
extern TDialogoDadosXml* F_Dados_XML_Novo;
