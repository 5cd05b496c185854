#pragma once
// The inbound-invoice import windows as the freight platform's CT-e booking drives them, until
// they land: the booking is refused as the import window refuses it (an entry category that
// is not registered, an XML that is not the CT-e of that key, a key already booked), and
// otherwise writes the inbound freight note's header on the session and records what it was
// handed. Registered while it lives; safe for two workstations at once.
#include <cstdlib>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "freightplatform/ImportacaoCTeMultiCTe.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Exceptions.h"

namespace testefp {

class TImportacaoCTeDupla {
 public:
  struct TLancamento {
    multicte::TImportacaoCTe dados;
    std::int64_t nota = 0;
    bool comDono = false;  // the load window owned the import windows
  };

  TImportacaoCTeDupla() {
    multicte::RegistraImportacaoCTe(
        [this](data::TDatabase& s, vcl::TComponent* dono, const multicte::TImportacaoCTe& d) {
          return Lanca(s, dono, d);
        });
  }
  ~TImportacaoCTeDupla() { multicte::RegistraImportacaoCTe({}); }
  TImportacaoCTeDupla(const TImportacaoCTeDupla&) = delete;
  TImportacaoCTeDupla& operator=(const TImportacaoCTeDupla&) = delete;

  std::vector<TLancamento> Lancamentos() const {
    std::lock_guard<std::mutex> l(m_);
    return lancamentos_;
  }
  // The booked keys forgotten, as when their notes were deleted.
  void Esquece() {
    std::lock_guard<std::mutex> l(m_);
    chaves_.clear();
  }
  // Runs before each booking (a test makes it fail, or wait).
  std::function<void(const multicte::TImportacaoCTe&)> AntesDeLancar;

 private:
  static std::string Texto(pugi::xml_node n, const char* caminho) {
    return n.first_element_by_path(caminho).child_value();
  }

  std::int64_t Lanca(data::TDatabase& sessao, vcl::TComponent* dono,
                     const multicte::TImportacaoCTe& d) {
    if (AntesDeLancar) AntesDeLancar(d);
    std::lock_guard<std::mutex> l(m_);
    data::TQuery categoria(&sessao);
    categoria.SetSQLText(
        "SELECT COUNT(*) FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA"
        " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C");
    categoria.ParamByName("C")->SetAsInteger(d.categoriaEntrada);
    categoria.Open();
    if (categoria.Fields()[0]->AsInteger() == 0)
      throw rtl::Exception("- Categoria de entrada não cadastrada");
    pugi::xml_document xml;
    if (!xml.load_string(d.xml.c_str()) || std::string(xml.document_element().name()) != "cteProc")
      throw rtl::Exception("O arquivo não é o XML de um CTe autorizado.");
    const pugi::xml_node inf = xml.document_element().first_element_by_path("CTe/infCte");
    if (std::string(inf.attribute("Id").value()) != "CTe" + d.chaveAcesso)
      throw rtl::Exception("A chave de acesso do XML não é a do CTe " + d.chaveAcesso + ".");
    if (!chaves_.insert(std::to_string(d.codigoEmpresa) + "/" + d.chaveAcesso).second)
      throw rtl::Exception("CTe de chave " + d.chaveAcesso + " já lançado para a empresa.");
    data::TQuery seq(&sessao);
    seq.SetSQLText("SELECT ZELTA_MAT.SQ_NOTA_ENTRADA.NEXTVAL FROM DUAL");
    seq.Open();
    const std::int64_t nota = seq.Fields()[0]->AsInteger();
    data::TQuery insere(&sessao);
    insere.SetSQLText(
        "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
        " NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA,"
        " SEQUENCIAL_CATEGORIA_ENTRADA, VALOR_TOTAL, ORIGEM)"
        " VALUES (:N, :E, :NUMERO, :SERIE, 'CTe', :EMISSAO, :ENTRADA, :CAT, :VALOR, 'X')");
    insere.ParamByName("N")->SetAsInteger(nota);
    insere.ParamByName("E")->SetAsInteger(d.codigoEmpresa);
    insere.ParamByName("NUMERO")->SetAsInteger(
        std::strtoll(Texto(inf, "ide/nCT").c_str(), nullptr, 10));
    insere.ParamByName("SERIE")->SetAsString(Texto(inf, "ide/serie"));
    insere.ParamByName("EMISSAO")->SetAsDateTime(d.dataEmissao);
    insere.ParamByName("ENTRADA")->SetAsDateTime(d.dataEntrada);
    insere.ParamByName("CAT")->SetAsInteger(d.categoriaEntrada);
    insere.ParamByName("VALOR")->SetAsFloat(
        std::strtod(Texto(inf, "vPrest/vTPrest").c_str(), nullptr));
    insere.ExecSQL();
    lancamentos_.push_back({d, nota, dono != nullptr});
    return nota;
  }

  mutable std::mutex m_;
  std::vector<TLancamento> lancamentos_;
  std::set<std::string> chaves_;
};

}  // namespace testefp
