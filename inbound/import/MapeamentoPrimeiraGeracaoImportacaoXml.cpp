#include "inbound/import/MapeamentoPrimeiraGeracaoImportacaoXml.h"

#include "inbound/import/MapeamentoImportacaoXml.h"
#include "platform/rtl/SysUtils.h"

namespace importacaoxml {

void LinhaMapeamento::Edita() {
  if (t_.State() != data::dsEdit && t_.State() != data::dsInsert) t_.Edit();
}

data::TField* LinhaMapeamento::F(const char* campo) {
  Edita();
  return t_.FieldByName(campo);
}

void LinhaMapeamento::Texto(const char* campo, const std::string& valor) {
  F(campo)->SetAsString(valor);
}

void LinhaMapeamento::Numero(const char* campo, double valor) { F(campo)->SetAsFloat(valor); }

void LinhaMapeamento::Decimal(const char* campo, const std::string& valor) {
  if (rtl::Trim(valor).empty())
    F(campo)->Clear();
  else
    Numero(campo, NumeroDocumento(valor));
}

void LinhaMapeamento::SeHouver(const char* campo, const std::string& valor) {
  if (!valor.empty()) Decimal(campo, valor);
}

void LinhaMapeamento::Elemento(const char* campo, const rtl::Variant& v) {
  data::TField* f = F(campo);
  if (v.IsNull() || rtl::Trim(v.AsString()).empty())
    f->Clear();
  else if (f->DataType() == data::ftString)
    f->SetAsString(v.AsString());
  else
    f->SetAsFloat(v.AsFloat());
}

void LinhaMapeamento::Grava() {
  if (t_.State() == data::dsEdit || t_.State() == data::dsInsert) t_.Post();
}

}  // namespace importacaoxml
