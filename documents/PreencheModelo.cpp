#include "documents/PreencheModelo.h"

#include <zlib.h>

#include <cstdint>
#include <sstream>

#include <pugixml.hpp>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace modelos {

namespace {

std::uint32_t Le32(const std::string& b, size_t p) {
  if (p + 4 > b.size()) throw rtl::Exception("Arquivo do modelo danificado.");
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[p])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[p + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[p + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[p + 3])) << 24;
}

std::uint16_t Le16(const std::string& b, size_t p) {
  if (p + 2 > b.size()) throw rtl::Exception("Arquivo do modelo danificado.");
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[p]) |
                                    static_cast<unsigned char>(b[p + 1]) << 8);
}

void Poe16(std::string& s, std::uint32_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void Poe32(std::string& s, std::uint32_t v) {
  Poe16(s, v & 0xFFFF);
  Poe16(s, v >> 16);
}

std::string Descompacta(const std::string& dados, size_t tamanho) {
  std::string saida(tamanho, '\0');
  z_stream z{};
  if (inflateInit2(&z, -MAX_WBITS) != Z_OK) throw rtl::Exception("Arquivo do modelo danificado.");
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.data()));
  z.avail_in = static_cast<uInt>(dados.size());
  z.next_out = reinterpret_cast<Bytef*>(saida.data());
  z.avail_out = static_cast<uInt>(saida.size());
  const int r = inflate(&z, Z_FINISH);
  inflateEnd(&z);
  if (r != Z_STREAM_END || z.total_out != tamanho)
    throw rtl::Exception("Arquivo do modelo danificado.");
  return saida;
}

constexpr std::uint32_t kCentral = 0x02014b50;
constexpr std::uint32_t kLocal = 0x04034b50;
constexpr std::uint32_t kFim = 0x06054b50;

}  // namespace

std::vector<TEntradaZip> LeZip(const std::string& b) {
  if (b.size() < 22) throw rtl::Exception("Arquivo do modelo danificado.");
  size_t fim = std::string::npos;
  const size_t limite = b.size() > 65557 ? b.size() - 65557 : 0;
  for (size_t p = b.size() - 22 + 1; p-- > limite;)
    if (Le32(b, p) == kFim) {
      fim = p;
      break;
    }
  if (fim == std::string::npos) throw rtl::Exception("Arquivo do modelo danificado.");
  const std::uint16_t total = Le16(b, fim + 10);
  size_t p = Le32(b, fim + 16);
  std::vector<TEntradaZip> entradas;
  for (std::uint16_t i = 0; i < total; ++i) {
    if (Le32(b, p) != kCentral) throw rtl::Exception("Arquivo do modelo danificado.");
    const std::uint16_t metodo = Le16(b, p + 10);
    const std::uint32_t compactado = Le32(b, p + 20);
    const std::uint32_t tamanho = Le32(b, p + 24);
    const std::uint16_t nome = Le16(b, p + 28), extra = Le16(b, p + 30), nota = Le16(b, p + 32);
    const std::uint32_t local = Le32(b, p + 42);
    if (p + 46 + nome > b.size()) throw rtl::Exception("Arquivo do modelo danificado.");
    TEntradaZip e;
    e.Nome = b.substr(p + 46, nome);
    if (Le32(b, local) != kLocal) throw rtl::Exception("Arquivo do modelo danificado.");
    const size_t inicio = local + 30 + Le16(b, local + 26) + Le16(b, local + 28);
    if (inicio + compactado > b.size()) throw rtl::Exception("Arquivo do modelo danificado.");
    const std::string dados = b.substr(inicio, compactado);
    if (metodo == 0)
      e.Dados = dados;
    else if (metodo == 8)
      e.Dados = Descompacta(dados, tamanho);
    else
      throw rtl::Exception("Arquivo do modelo danificado.");
    entradas.push_back(std::move(e));
    p += 46 + nome + extra + nota;
  }
  return entradas;
}

std::string GravaZip(const std::vector<TEntradaZip>& entradas) {
  std::string saida, central;
  for (const TEntradaZip& e : entradas) {
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(e.Dados.data()), static_cast<uInt>(e.Dados.size())));
    const auto tamanho = static_cast<std::uint32_t>(e.Dados.size());
    const auto deslocamento = static_cast<std::uint32_t>(saida.size());
    auto cabecalho = [&](std::string& s, bool eCentral) {
      Poe32(s, eCentral ? kCentral : kLocal);
      if (eCentral) Poe16(s, 20);
      Poe16(s, 20);
      Poe16(s, 0x0800);  // names in UTF-8
      Poe16(s, 0);       // stored
      Poe16(s, 0);
      Poe16(s, 0x21);  // 1980-01-01
      Poe32(s, crc);
      Poe32(s, tamanho);
      Poe32(s, tamanho);
      Poe16(s, static_cast<std::uint32_t>(e.Nome.size()));
      Poe16(s, 0);
      if (eCentral) {
        Poe16(s, 0);
        Poe16(s, 0);
        Poe16(s, 0);
        Poe32(s, 0);
        Poe32(s, deslocamento);
      }
      s += e.Nome;
    };
    cabecalho(saida, false);
    saida += e.Dados;
    cabecalho(central, true);
  }
  const auto inicioCentral = static_cast<std::uint32_t>(saida.size());
  saida += central;
  Poe32(saida, kFim);
  Poe16(saida, 0);
  Poe16(saida, 0);
  Poe16(saida, static_cast<std::uint32_t>(entradas.size()));
  Poe16(saida, static_cast<std::uint32_t>(entradas.size()));
  Poe32(saida, static_cast<std::uint32_t>(central.size()));
  Poe32(saida, inicioCentral);
  Poe16(saida, 0);
  return saida;
}

namespace {

const char* ParteTexto(TFormatoModelo f) {
  return f == TFormatoModelo::Odt ? "content.xml" : "word/document.xml";
}

bool Paragrafo(const pugi::xml_node& n, TFormatoModelo f) {
  const std::string_view nome = n.name();
  if (f == TFormatoModelo::Odt) return nome == "text:p" || nome == "text:h";
  return nome == "w:p";
}

// A tab, a line break or a coded blank stands between two runs: no mark goes across it.
bool Separador(const pugi::xml_node& n, TFormatoModelo f) {
  const std::string_view nome = n.name();
  if (f == TFormatoModelo::Odt)
    return nome == "text:s" || nome == "text:tab" || nome == "text:line-break";
  return nome == "w:tab" || nome == "w:br" || nome == "w:cr";
}

struct TPedaco {
  pugi::xml_node no;  // the text node, or empty for a separator
  std::string texto;
};

void ColetaPedacos(const pugi::xml_node& pai, TFormatoModelo f, std::vector<TPedaco>& pedacos) {
  for (pugi::xml_node n = pai.first_child(); n; n = n.next_sibling()) {
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
      // In a DOCX only the runs' texts are text; field codes and the rest are not.
      if (f == TFormatoModelo::Odt || std::string_view(pai.name()) == "w:t")
        pedacos.push_back({n, n.value()});
    } else if (n.type() == pugi::node_element) {
      if (Paragrafo(n, f)) {
        pedacos.push_back({pugi::xml_node(), "\t"});  // a paragraph of its own (text box)
      } else if (Separador(n, f)) {
        pedacos.push_back({pugi::xml_node(), "\t"});
      } else {
        ColetaPedacos(n, f, pedacos);
      }
    }
  }
}

void PreencheParagrafos(pugi::xml_node n, TFormatoModelo f, const TValoresMarcas& valores) {
  for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    if (Paragrafo(c, f)) {
      std::vector<TPedaco> pedacos;
      ColetaPedacos(c, f, pedacos);
      std::vector<std::string> textos;
      for (const TPedaco& p : pedacos) textos.push_back(p.texto);
      const std::vector<std::string> novos = SubstituiMarcas(textos, valores);
      for (size_t i = 0; i < pedacos.size(); ++i) {
        if (!pedacos[i].no || novos[i] == textos[i]) continue;
        pedacos[i].no.set_value(novos[i].c_str());
        pugi::xml_node run = pedacos[i].no.parent();
        if (f == TFormatoModelo::Docx && !run.attribute("xml:space"))
          run.append_attribute("xml:space") = "preserve";
      }
    }
    PreencheParagrafos(c, f, valores);  // nested paragraphs (tables, text boxes)
  }
}

constexpr unsigned kOpcoesXml = pugi::parse_full | pugi::parse_ws_pcdata;

std::string Parte(const std::vector<TEntradaZip>& entradas, const std::string& nome) {
  for (const TEntradaZip& e : entradas)
    if (e.Nome == nome) return e.Dados;
  return {};
}

void TextoParagrafos(const pugi::xml_node& n, TFormatoModelo f, std::string& saida) {
  for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    if (Paragrafo(c, f)) {
      std::vector<TPedaco> pedacos;
      ColetaPedacos(c, f, pedacos);
      std::string linha;
      for (const TPedaco& p : pedacos) linha += p.no ? p.texto : " ";
      saida += linha + "\n";
    }
    TextoParagrafos(c, f, saida);
  }
}

}  // namespace

std::vector<std::string> SubstituiMarcas(const std::vector<std::string>& pedacos,
                                         const TValoresMarcas& valores) {
  std::string todo;
  for (const std::string& p : pedacos) todo += p;
  struct TMarca {
    size_t inicio, fim;
    const std::string* valor;
  };
  std::vector<TMarca> marcas;
  for (size_t i = 0; i + 4 <= todo.size();) {
    if (todo.compare(i, 2, "<<") != 0) {
      ++i;
      continue;
    }
    const size_t fecha = todo.find(">>", i + 2);
    if (fecha == std::string::npos) break;
    const auto v = valores.find(rtl::UpperCase(todo.substr(i + 2, fecha - i - 2)));
    if (fecha > i + 2 && v != valores.end()) {
      marcas.push_back({i, fecha + 2, &v->second});
      i = fecha + 2;
    } else {
      ++i;
    }
  }
  if (marcas.empty()) return pedacos;
  std::vector<std::string> novos;
  size_t pos = 0, m = 0;
  for (const std::string& p : pedacos) {
    std::string novo;
    for (size_t k = 0; k < p.size(); ++k, ++pos) {
      while (m < marcas.size() && pos >= marcas[m].fim) ++m;
      if (m < marcas.size() && pos >= marcas[m].inicio) {
        if (pos == marcas[m].inicio) novo += *marcas[m].valor;
        continue;
      }
      novo += p[k];
    }
    novos.push_back(std::move(novo));
  }
  return novos;
}

TFormatoModelo FormatoModelo(const std::string& bytes) {
  if (bytes.size() < 4 || Le32(bytes, 0) != kLocal) return TFormatoModelo::Antigo;
  try {
    bool docx = false;
    for (const TEntradaZip& e : LeZip(bytes)) {
      if (e.Nome == "content.xml") return TFormatoModelo::Odt;
      if (e.Nome == "word/document.xml") docx = true;
    }
    return docx ? TFormatoModelo::Docx : TFormatoModelo::Antigo;
  } catch (const rtl::Exception&) {
    return TFormatoModelo::Antigo;
  }
}

std::string PreencheXml(const std::string& xml, TFormatoModelo formato,
                        const TValoresMarcas& valores) {
  pugi::xml_document doc;
  if (!doc.load_buffer(xml.data(), xml.size(), kOpcoesXml, pugi::encoding_utf8))
    throw rtl::Exception("Arquivo do modelo danificado.");
  PreencheParagrafos(doc, formato, valores);
  std::ostringstream saida;
  doc.save(saida, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return saida.str();
}

std::string PreencheModelo(const std::string& bytes, const TValoresMarcas& valores) {
  const TFormatoModelo formato = FormatoModelo(bytes);
  if (formato == TFormatoModelo::Antigo)
    throw rtl::Exception("O modelo não está no formato ODT nem DOCX.");
  std::vector<TEntradaZip> entradas = LeZip(bytes);
  if (valores.empty()) return GravaZip(entradas);
  for (TEntradaZip& e : entradas)
    if (e.Nome == ParteTexto(formato)) e.Dados = PreencheXml(e.Dados, formato, valores);
  return GravaZip(entradas);
}

std::string TextoModelo(const std::string& bytes) {
  const TFormatoModelo formato = FormatoModelo(bytes);
  if (formato == TFormatoModelo::Antigo) return {};
  pugi::xml_document doc;
  const std::string xml = Parte(LeZip(bytes), ParteTexto(formato));
  if (!doc.load_buffer(xml.data(), xml.size(), kOpcoesXml, pugi::encoding_utf8)) return {};
  std::string saida;
  TextoParagrafos(doc, formato, saida);
  return saida;
}

}  // namespace modelos
