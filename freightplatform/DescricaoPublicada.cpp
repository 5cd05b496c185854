#include "freightplatform/DescricaoPublicada.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/xml/XmlDom.h"

namespace multicte {

namespace {

namespace fs = std::filesystem;

std::string Atributo(xml::Node no, std::string_view nome) {
  xml::Attr a = no.FindAttribute(nome);
  return a ? std::string(a.Value()) : std::string();
}

// Walks the schema elements without recursion: descriptions nest deeply at times.
void Percorre(xml::Node raiz, TDescricaoPublicada& d) {
  struct Item {
    xml::Node no;
    std::string ns;  // the enclosing schema's targetNamespace
  };
  std::vector<Item> pilha{{raiz, ""}};
  while (!pilha.empty()) {
    Item item = pilha.back();
    pilha.pop_back();
    xml::Node no = item.no;
    std::string ns = item.ns;
    const std::string_view local = no.LocalName();
    if (local == "definitions") {
      std::string t = Atributo(no, "targetNamespace");
      if (!t.empty()) d.namespacesServicos.push_back(t);
    } else if (local == "schema") {
      ns = Atributo(no, "targetNamespace");
      if (!ns.empty() && std::find(d.namespacesEsquemas.begin(), d.namespacesEsquemas.end(), ns) ==
                             d.namespacesEsquemas.end())
        d.namespacesEsquemas.push_back(ns);
    } else if (local == "simpleType") {
      const std::string nome = Atributo(no, "name");
      std::vector<std::string> valores;
      for (xml::Node r : no.ChildNodes()) {
        if (!r.IsElement() || r.LocalName() != "restriction") continue;
        for (xml::Node v : r.ChildNodes())
          if (v.IsElement() && v.LocalName() == "enumeration")
            valores.push_back(Atributo(v, "value"));
      }
      if (!nome.empty() && !valores.empty()) d.enumeracoes[{ns, nome}] = std::move(valores);
      continue;
    }
    std::vector<xml::Node> filhos = no.ChildNodes();
    for (auto it = filhos.rbegin(); it != filhos.rend(); ++it)
      if (it->IsElement()) pilha.push_back({*it, ns});
  }
}

}  // namespace

void TDescricaoPublicada::AcrescentaTexto(const std::string& texto, const std::string& origem) {
  xml::Document doc;
  try {
    doc.LoadFromString(texto);
  } catch (const xml::EDOMParseError& e) {
    problemas.push_back("Descrição publicada ilegível (" + origem + "): " + e.Reason() + ".");
    return;
  }
  if (xml::Node raiz = doc.DocumentElement()) Percorre(raiz, *this);
}

TDescricaoPublicada TDescricaoPublicada::Carrega(const std::string& caminho) {
  TDescricaoPublicada d;
  std::vector<fs::path> arquivos;
  std::error_code erro;
  if (fs::is_directory(caminho, erro)) {
    for (const auto& e : fs::directory_iterator(caminho, erro)) {
      std::string ext = e.path().extension().string();
      for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (e.is_regular_file() && (ext == ".wsdl" || ext == ".xsd" || ext == ".xml"))
        arquivos.push_back(e.path());
    }
    std::sort(arquivos.begin(), arquivos.end());
  } else {
    arquivos.push_back(caminho);
  }
  for (const fs::path& p : arquivos) {
    std::ifstream in(p, std::ios::binary);
    if (!in) {
      d.problemas.push_back("Não foi possível ler a descrição publicada " + p.string() + ".");
      continue;
    }
    std::stringstream s;
    s << in.rdbuf();
    d.AcrescentaTexto(s.str(), p.filename().string());
  }
  return d;
}

}  // namespace multicte
