#include "platform/edockit/Assinatura.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>
#include <xmlsec/base64.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>
#include <xmlsec/templates.h>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/net/Base64.h"
#include "platform/rtl/Exceptions.h"

namespace edockit {

namespace {

const xmlChar* const kDsig = reinterpret_cast<const xmlChar*>("http://www.w3.org/2000/09/xmldsig#");

const xmlChar* X(const char* s) {
  return reinterpret_cast<const xmlChar*>(s);
}

void Inicia() {
  static std::once_flag uma;
  std::call_once(uma, [] {
    xmlInitParser();
    if (xmlSecInit() < 0 || xmlSecCryptoAppInit(nullptr) < 0 || xmlSecCryptoInit() < 0)
      throw rtl::Exception("Não foi possível iniciar a biblioteca de assinatura XML.");
    // The authority refuses line breaks between the signature's elements and inside values.
    xmlSecSetDefaultLineFeed(X(""));
    xmlSecBase64SetDefaultLineSize(1 << 20);
    // Failures come back as exceptions; the library's own report would only go to stderr.
    xmlSecErrorsDefaultCallbackEnableOutput(0);
  });
}

struct LiberaDoc {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using DocPtr = std::unique_ptr<xmlDoc, LiberaDoc>;

// Outside text: no DTD loading, no entity expansion, no network.
DocPtr Le(const std::string& xml) {
  Inicia();
  xmlDoc* d =
      xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "UTF-8", XML_PARSE_NONET);
  if (!d) throw rtl::Exception("XML inválido: o documento não pôde ser lido.");
  for (xmlNode* n = d->children; n; n = n->next)
    if (n->type == XML_DTD_NODE) {
      xmlFreeDoc(d);
      throw rtl::Exception("XML recusado: declara um DTD.");
    }
  return DocPtr(d);
}

std::string Texto(xmlDoc* d) {
  xmlChar* buffer = nullptr;
  int tamanho = 0;
  xmlDocDumpMemoryEnc(d, &buffer, &tamanho, "UTF-8");
  std::string s(reinterpret_cast<char*>(buffer), static_cast<size_t>(tamanho));
  xmlFree(buffer);
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

void Elementos(xmlNode* n, const char* nome, std::vector<xmlNode*>& achados) {
  for (; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    if (xmlStrEqual(n->name, X(nome))) achados.push_back(n);
    Elementos(n->children, nome, achados);
  }
}

void ElementosDsig(xmlNode* n, const char* nome, std::vector<xmlNode*>& achados) {
  for (; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    if (xmlStrEqual(n->name, X(nome)) && n->ns && xmlStrEqual(n->ns->href, kDsig))
      achados.push_back(n);
    ElementosDsig(n->children, nome, achados);
  }
}

// Id attributes count as IDs without a DTD.
void RegistraIds(xmlDoc* d, xmlNode* n) {
  for (; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    if (xmlAttr* a = xmlHasProp(n, X("Id"))) {
      xmlChar* v = xmlNodeListGetString(d, a->children, 1);
      if (v && !xmlGetID(d, v)) xmlAddID(nullptr, d, v, a);
      xmlFree(v);
    }
    RegistraIds(d, n->children);
  }
}

}  // namespace

namespace {

// One signature: the template after the signed element, inside its parent.
void AssinaElemento(xmlDoc* doc, xmlNode* alvo, xmlSecKey* chave,
                    const std::string& certificadoBase64) {
  xmlChar* id = xmlGetProp(alvo, X("Id"));
  if (!id)
    throw rtl::Exception(std::string("O elemento ") + reinterpret_cast<const char*>(alvo->name) +
                         " não tem o atributo Id.");
  const std::string uri = std::string("#") + reinterpret_cast<char*>(id);
  xmlFree(id);
  xmlNode* assinatura =
      xmlSecTmplSignatureCreate(doc, xmlSecTransformInclC14NId, xmlSecTransformRsaSha1Id, nullptr);
  xmlAddChild(alvo->parent, assinatura);
  xmlNode* ref = xmlSecTmplSignatureAddReference(assinatura, xmlSecTransformSha1Id, nullptr,
                                                 X(uri.c_str()), nullptr);
  xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId);
  xmlSecTmplReferenceAddTransform(ref, xmlSecTransformInclC14NId);
  xmlNode* keyInfo = xmlSecTmplSignatureEnsureKeyInfo(assinatura, nullptr);
  xmlNode* x509 = xmlSecTmplKeyInfoAddX509Data(keyInfo);

  std::unique_ptr<xmlSecDSigCtx, void (*)(xmlSecDSigCtxPtr)> ctx(xmlSecDSigCtxCreate(nullptr),
                                                                 xmlSecDSigCtxDestroy);
  // The context only borrows the key (a copy per signature costs as much as the signing).
  ctx->signKey = chave;
  const int assinou = xmlSecDSigCtxSign(ctx.get(), assinatura);
  ctx->signKey = nullptr;
  if (assinou < 0) throw rtl::Exception("Falha ao assinar o documento " + uri.substr(1) + ".");
  // Only the signer's certificate goes in KeyInfo (the schema holds exactly one).
  xmlNode* filho = x509->children;
  while (filho) {
    xmlNode* proximo = filho->next;
    xmlUnlinkNode(filho);
    xmlFreeNode(filho);
    filho = proximo;
  }
  xmlNewTextChild(x509, x509->ns, X("X509Certificate"), X(certificadoBase64.c_str()));
}

// The signing keys read so far, by certificate and password (the file's key derivation is
// slow). The lock is held while a key is read or used: a signature borrows its key.
std::mutex tChaves;

xmlSecKey* ChaveDe(const TCertificado& certificado, const std::string& senha) {
  static auto* const chaves = new std::map<std::string, xmlSecKey*>;
  const std::string resumo = ResumoCertificado(certificado.Pkcs12, senha);
  if (auto it = chaves->find(resumo); it != chaves->end()) return it->second;
  xmlSecKey* chave =
      xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte*>(certificado.Pkcs12.data()),
                                   static_cast<xmlSecSize>(certificado.Pkcs12.size()),
                                   xmlSecKeyDataFormatPkcs12, senha.c_str(), nullptr, nullptr);
  if (!chave) throw rtl::Exception("Não foi possível ler a chave do certificado digital.");
  if (chaves->size() >= 16) {
    for (auto& [r, k] : *chaves) xmlSecKeyDestroy(k);
    chaves->clear();
  }
  chaves->emplace(resumo, chave);
  return chave;
}

}  // namespace

std::string AssinaXml(const std::string& xml, const std::string& elemento,
                      const TCertificado& certificado, const std::string& senha) {
  DocPtr doc = Le(xml);
  std::vector<xmlNode*> alvos;
  Elementos(xmlDocGetRootElement(doc.get()), elemento.c_str(), alvos);
  if (alvos.empty()) throw rtl::Exception("Nenhum elemento " + elemento + " para assinar.");
  const std::string certificadoBase64 = net::Base64Encode(certificado.CertificadoDer);
  std::lock_guard<std::mutex> uso(tChaves);
  xmlSecKey* const chave = ChaveDe(certificado, senha);
  for (xmlNode* alvo : alvos) {
    xmlNode* pai = alvo->parent;
    if (pai == xmlDocGetRootElement(doc.get())) {
      RegistraIds(doc.get(), pai);
      AssinaElemento(doc.get(), alvo, chave, certificadoBase64);
      continue;
    }
    // Each document of a lot is signed in a document of its own: the signature's node sets
    // then cover that document only, not the whole lot again and again.
    DocPtr parte(xmlNewDoc(X("1.0")));
    xmlNode* copia = xmlDocCopyNode(pai, parte.get(), 1);
    xmlDocSetRootElement(parte.get(), copia);
    xmlReconciliateNs(parte.get(), copia);
    RegistraIds(parte.get(), copia);
    xmlNode* alvoCopia = nullptr;
    for (xmlNode* c = copia->children; c && !alvoCopia; c = c->next)
      if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, alvo->name)) alvoCopia = c;
    AssinaElemento(parte.get(), alvoCopia, chave, certificadoBase64);
    xmlNode* assinado = xmlDocCopyNode(copia, doc.get(), 1);
    xmlReplaceNode(pai, assinado);
    xmlFreeNode(pai);
  }
  return Texto(doc.get());
}

bool VerificaAssinaturas(const std::string& xml, const std::string& certificadoPem,
                         std::string& motivo) {
  DocPtr doc = Le(xml);
  RegistraIds(doc.get(), xmlDocGetRootElement(doc.get()));
  std::vector<xmlNode*> assinaturas;
  ElementosDsig(xmlDocGetRootElement(doc.get()), "Signature", assinaturas);
  if (assinaturas.empty()) {
    motivo = "documento sem assinatura";
    return false;
  }
  for (xmlNode* s : assinaturas) {
    std::unique_ptr<xmlSecDSigCtx, void (*)(xmlSecDSigCtxPtr)> ctx(xmlSecDSigCtxCreate(nullptr),
                                                                   xmlSecDSigCtxDestroy);
    ctx->signKey =
        xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte*>(certificadoPem.data()),
                                     static_cast<xmlSecSize>(certificadoPem.size()),
                                     xmlSecKeyDataFormatCertPem, nullptr, nullptr, nullptr);
    if (!ctx->signKey) {
      motivo = "certificado ilegível";
      return false;
    }
    if (xmlSecDSigCtxVerify(ctx.get(), s) < 0 || ctx->status != xmlSecDSigStatusSucceeded) {
      motivo = "assinatura inválida";
      return false;
    }
  }
  return true;
}

namespace {

xmlNode* FilhoElemento(xmlNode* pai, const char* nome, bool dsig) {
  for (xmlNode* c = pai ? pai->children : nullptr; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, X(nome)) &&
        (!dsig || (c->ns && xmlStrEqual(c->ns->href, kDsig))))
      return c;
  return nullptr;
}

std::string Propriedade(xmlNode* n, const char* nome) {
  xmlChar* v = xmlGetProp(n, X(nome));
  std::string s = v ? reinterpret_cast<const char*>(v) : "";
  xmlFree(v);
  return s;
}

int ContaIds(xmlNode* n, const std::string& id) {
  int conta = 0;
  for (; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    if (xmlHasProp(n, X("Id")) && Propriedade(n, "Id") == id) ++conta;
    conta += ContaIds(n->children, id);
  }
  return conta;
}

}  // namespace

TAssinaturaDocumento VerificaAssinaturaDocumento(const std::string& xml,
                                                 const std::string& elemento) {
  DocPtr doc = Le(xml);
  xmlNode* raiz = xmlDocGetRootElement(doc.get());
  // Where the readers of the document find it: nfeProc/NFe/infNFe, or NFe/infNFe.
  xmlNode* alvo = raiz && xmlStrEqual(raiz->name, X(elemento.c_str())) ? raiz : nullptr;
  for (xmlNode* c = raiz ? raiz->children : nullptr; c && !alvo; c = c->next) {
    if (c->type != XML_ELEMENT_NODE) continue;
    if (xmlStrEqual(c->name, X(elemento.c_str())))
      alvo = c;
    else
      alvo = FilhoElemento(c, elemento.c_str(), false);
  }
  if (!alvo || alvo == raiz) return TAssinaturaDocumento::Ausente;
  xmlNode* assinatura = FilhoElemento(alvo->parent, "Signature", true);
  if (!assinatura) return TAssinaturaDocumento::Ausente;
  const std::string id = Propriedade(alvo, "Id");
  // A second element of the same Id could take the reference away from the one read.
  if (id.empty() || ContaIds(raiz, id) != 1) return TAssinaturaDocumento::NaoConfere;
  xmlNode* assinado = FilhoElemento(assinatura, "SignedInfo", true);
  int referencias = 0;
  for (xmlNode* r = assinado ? assinado->children : nullptr; r; r = r->next) {
    if (r->type != XML_ELEMENT_NODE || !xmlStrEqual(r->name, X("Reference"))) continue;
    if (Propriedade(r, "URI") != "#" + id) return TAssinaturaDocumento::NaoConfere;
    ++referencias;
  }
  if (referencias == 0) return TAssinaturaDocumento::NaoConfere;
  xmlNode* certificado = FilhoElemento(
      FilhoElemento(FilhoElemento(assinatura, "KeyInfo", true), "X509Data", true),
      "X509Certificate", true);
  if (!certificado) return TAssinaturaDocumento::NaoConfere;
  xmlChar* texto = xmlNodeGetContent(certificado);
  const std::string der = net::Base64Decode(texto ? reinterpret_cast<const char*>(texto) : "");
  xmlFree(texto);
  RegistraIds(doc.get(), raiz);

  std::unique_ptr<xmlSecDSigCtx, void (*)(xmlSecDSigCtxPtr)> ctx(xmlSecDSigCtxCreate(nullptr),
                                                                 xmlSecDSigCtxDestroy);
  ctx->signKey = xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte*>(der.data()),
                                              static_cast<xmlSecSize>(der.size()),
                                              xmlSecKeyDataFormatCertDer, nullptr, nullptr,
                                              nullptr);
  if (!ctx->signKey) return TAssinaturaDocumento::NaoConfere;
  // Only a reference into this document, and only the transforms the fiscal layouts allow:
  // an XPath filter or an outside URI could leave the altered part out of the digest.
  ctx->enabledReferenceUris = xmlSecTransformUriTypeSameDocument;
  for (xmlSecTransformId t :
       {xmlSecTransformEnvelopedId, xmlSecTransformInclC14NId, xmlSecTransformInclC14NWithCommentsId,
        xmlSecTransformExclC14NId, xmlSecTransformExclC14NWithCommentsId, xmlSecTransformSha1Id,
        xmlSecTransformSha256Id})
    if (xmlSecDSigCtxEnableReferenceTransform(ctx.get(), t) < 0)
      return TAssinaturaDocumento::NaoConfere;
  for (xmlSecTransformId t :
       {xmlSecTransformInclC14NId, xmlSecTransformInclC14NWithCommentsId,
        xmlSecTransformExclC14NId, xmlSecTransformExclC14NWithCommentsId,
        xmlSecTransformRsaSha1Id, xmlSecTransformRsaSha256Id})
    if (xmlSecDSigCtxEnableSignatureTransform(ctx.get(), t) < 0)
      return TAssinaturaDocumento::NaoConfere;
  if (xmlSecDSigCtxVerify(ctx.get(), assinatura) < 0 || ctx->status != xmlSecDSigStatusSucceeded)
    return TAssinaturaDocumento::NaoConfere;
  return TAssinaturaDocumento::Confere;
}

void ValidaXml(const std::string& xml, const std::string& arquivoEsquema) {
  Inicia();
  static std::mutex trava;
  // Parsed once per file and kept for the process's life.
  static auto* const esquemas = new std::map<std::string, xmlSchemaPtr>;
  xmlSchemaPtr esquema = nullptr;
  {
    std::lock_guard<std::mutex> t(trava);
    auto it = esquemas->find(arquivoEsquema);
    if (it == esquemas->end()) {
      xmlSchemaParserCtxtPtr p = xmlSchemaNewParserCtxt(arquivoEsquema.c_str());
      esquema = p ? xmlSchemaParse(p) : nullptr;
      if (p) xmlSchemaFreeParserCtxt(p);
      if (!esquema) throw rtl::Exception("Esquema XML não pôde ser lido: " + arquivoEsquema);
      (*esquemas)[arquivoEsquema] = esquema;
    } else {
      esquema = it->second;
    }
  }
  DocPtr doc = Le(xml);
  std::string mensagens;
  xmlSchemaValidCtxtPtr v = xmlSchemaNewValidCtxt(esquema);
  xmlSchemaSetValidStructuredErrors(
      v,
      [](void* ctx, xmlErrorPtr erro) {
        auto* m = static_cast<std::string*>(ctx);
        if (m->size() < 2000 && erro && erro->message) {
          if (!m->empty()) *m += "\n";
          *m += erro->message;
          while (!m->empty() && (m->back() == '\n' || m->back() == ' ')) m->pop_back();
        }
      },
      &mensagens);
  const int resultado = xmlSchemaValidateDoc(v, doc.get());
  xmlSchemaFreeValidCtxt(v);
  if (resultado != 0) throw rtl::Exception("Falha na validação do XML: " + mensagens);
}

}  // namespace edockit
